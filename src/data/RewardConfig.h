#pragma once
// An amount of each currency, as the configuration gives rewards and prices of packs and as the
// rules hand them out. Products are formed in single precision and rounded halves to even, and
// every result saturates at the 64-bit range rather than wrapping.
#include <boost/describe/class.hpp>

#include <cstdint>

struct RewardConfig {
    int64_t coin = 0;  // the in-battle currency
    int64_t gold = 0;
    int64_t crystal = 0;
    int64_t gem = 0;

    void Multi(float multi);
    void MultiGold(float multi);
    void MultiCrystal(float multi);
    void MultiGem(float multi);
    bool IsEmpty() const { return coin == 0 && gold == 0 && crystal == 0 && gem == 0; }
    // Negative amounts are a broken document; they are logged once and dropped.
    void ClearNegative();

    bool operator==(const RewardConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardConfig, (), (coin, gold, crystal, gem))

// An enemy's drop: each amount survives its own roll.
struct RewardRandomConfig : RewardConfig {
    float goldRate = 0;
    float crystalRate = 0;
    float gemRate = 0;
    float coinRate = 0;

    // Rolls gold, gem, crystal, then coin, in that order, so a seeded run drops the same.
    void ApplyRate();
};
BOOST_DESCRIBE_STRUCT(RewardRandomConfig, (RewardConfig), (goldRate, crystalRate, gemRate, coinRate))
