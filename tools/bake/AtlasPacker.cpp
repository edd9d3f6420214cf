/*
 * Packs rectangles onto square pages by tracking, for each page, the outline of the space already
 * taken. Pack rejects the whole input if one rectangle cannot fit on an empty page; otherwise it
 * sorts by height and offers each rectangle to the pages in order, opening a new page when none
 * accepts it. Skyline finds a spot and raises its outline in the same call, so a successful Place
 * has already claimed the space.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace bake {

namespace {

// The top outline of what is placed on a page, as runs from left to right.
class Skyline {
public:
    explicit Skyline(int size) : size_(size) { runs_.push_back({0, 0, size}); }

    // Finds the lowest spot for a w x h cell; false when none is left on this page.
    bool Place(int w, int h, int& outX, int& outY) {
        // Starts above any acceptable top. The strict comparison below keeps the first of equal
        // tops, which is the leftmost.
        int bestY = size_ + 1, bestX = 0;
        std::size_t bestRun = runs_.size();
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const int x = runs_[i].x;
            // Runs ascend in x, so later starts would overrun the page too.
            if (x + w > size_) break;
            int top = 0, covered = 0;
            for (std::size_t j = i; j < runs_.size() && covered < w; ++j) {
                top = std::max(top, runs_[j].y);
                covered += runs_[j].width;
            }
            if (top + h <= size_ && top < bestY) {
                bestY = top;
                bestX = x;
                bestRun = i;
            }
        }
        if (bestRun == runs_.size()) return false;
        Raise(bestX, w, bestY + h);
        outX = bestX;
        outY = bestY;
        return true;
    }

private:
    struct Run {
        int x, y, width;
    };

    // Sets the outline over [x, x + w) to height y, splitting and merging runs.
    void Raise(int x, int w, int y) {
        // On an empty page of size 100, raising [0, 30) to 20 gives {30, 0, 70} and {0, 20, 30},
        // which the sort puts back in order. Place relies on the runs touching, ascending in x and
        // covering the full width.
        std::vector<Run> next;
        for (const Run& r : runs_) {
            const int end = r.x + r.width;
            if (end <= x || r.x >= x + w) {
                next.push_back(r);
                continue;
            }
            if (r.x < x) next.push_back({r.x, r.y, x - r.x});
            if (end > x + w) next.push_back({x + w, r.y, end - (x + w)});
        }
        next.push_back({x, y, w});
        std::sort(next.begin(), next.end(), [](const Run& a, const Run& b) { return a.x < b.x; });
        runs_.clear();
        for (const Run& r : next) {
            if (!runs_.empty() && runs_.back().y == r.y)
                runs_.back().width += r.width;
            else
                runs_.push_back(r);
        }
    }

    int size_;
    std::vector<Run> runs_;
};

}  // namespace

std::optional<PackResult> Pack(const std::vector<PackSize>& sizes, int pageSize, int padding, int* tooLarge) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i : order) {
        if (sizes[i].width + 2 * padding > pageSize || sizes[i].height + 2 * padding > pageSize) {
            if (tooLarge) *tooLarge = int(i);
            return std::nullopt;
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    PackResult result;
    result.places.resize(sizes.size());
    std::vector<Skyline> pages;
    for (std::size_t i : order) {
        const int w = sizes[i].width + 2 * padding, h = sizes[i].height + 2 * padding;
        int x = 0, y = 0;
        std::size_t page = 0;
        while (page < pages.size() && !pages[page].Place(w, h, x, y)) ++page;
        if (page == pages.size()) {
            pages.emplace_back(pageSize);
            // Cannot fail on an empty page, since the sizes were checked above.
            pages.back().Place(w, h, x, y);
        }
        // Stored by input position, whatever order the sort chose.
        result.places[i] = {int(page), x + padding, y + padding};
    }
    result.pages = int(pages.size());
    return result;
}

}  // namespace bake
