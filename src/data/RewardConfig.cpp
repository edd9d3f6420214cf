/*
 * Scales currency amounts, drops negative ones and rolls which of them survive. All work is done
 * in place on the record, so applying a multiplier or the rates twice compounds.
 */
#include "data/RewardConfig.h"

#include "engine/core/Log.h"
#include "foundation/RandomUtil.h"
#include "foundation/SafeMath.h"

namespace {
// The product in single precision, as every reward multiplier has always been applied.
int64_t Scaled(int64_t amount, float multi) {
    // Amounts above 2^24 may lose their low digits here, even with a multiplier of 1: 16777217
    // becomes 16777216.
    const float product = static_cast<float>(amount) * multi;
    // Ties go to the even neighbour: 5 times 0.5 gives 2, while 7 times 0.5 gives 4.
    return SafeMath::RoundHalfEven(static_cast<double>(product));
}
}  // namespace

void RewardConfig::MultiGold(float multi) { gold = Scaled(gold, multi); }
void RewardConfig::MultiCrystal(float multi) { crystal = Scaled(crystal, multi); }
void RewardConfig::MultiGem(float multi) { gem = Scaled(gem, multi); }

void RewardConfig::Multi(float multi) {
    MultiGold(multi);
    coin = Scaled(coin, multi);
    crystal = Scaled(crystal, multi);
    gem = Scaled(gem, multi);
}

void RewardConfig::ClearNegative() {
    if (coin < 0 || gold < 0 || crystal < 0 || gem < 0) engine::Log::Error("RewardConfig has negative value");
    coin = SafeMath::ClampToZero(coin);
    gold = SafeMath::ClampToZero(gold);
    crystal = SafeMath::ClampToZero(crystal);
    gem = SafeMath::ClampToZero(gem);
}

void RewardRandomConfig::ApplyRate() {
    // The roll is made even when the amount is already 0, so the four calls stay the same for
    // every drop.
    if (!RandomUtil::RandomBoolByProb(goldRate)) gold = 0;
    if (!RandomUtil::RandomBoolByProb(gemRate)) gem = 0;
    if (!RandomUtil::RandomBoolByProb(crystalRate)) crystal = 0;
    if (!RandomUtil::RandomBoolByProb(coinRate)) coin = 0;
}
