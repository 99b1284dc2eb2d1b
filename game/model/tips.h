// The one-time tutorial tips: flag n is set once tip n was shown, so that each shows once a game.
#pragma once

#include <array>

namespace dm {

/// Tips by number; the screens that show them name them here.
enum class Tip : int {
    IntroText = 1,
    FirstIdleCard = 4,
    RegionCapacity = 5,
    SaferNextToTurf = 6,
    LieutenantPay = 8,
    GoalText = 12,
    PlayerColourNote = 13,
    PlaceDealersNote = 14,
    CompareHustle = 16,
    StashDanger = 23,
    MoveStashFromTurn = 24,
    MoveStashOften = 25,
    ScoreNote = 31,
    PromoteAndIntel = 32,
    QuietSeventhMonth = 33,
    SetUpDone = 36,
    FreeGunNote = 38,
    LowerHustleScouts = 41,
    EndTurnNote = 42,
    TurnButtonNote = 47,
    MovingStash = 50,
    ClearToRemove = 51,
    ScoutHustle = 52,
    TotalHustle = 53,
    HustleLimit = 54,
    DontGoOver = 55,
    NeedGuns = 56,
    BuyGunsNote = 57,
    MarketFirstVisit = 58,
    AssignGunsNote = 59,
};

inline constexpr int tipCount = 75;

class Tips {
  public:
    bool seen(Tip tip) const { return seen(static_cast<int>(tip)); }
    bool seen(int n) const { return flags_.at(static_cast<std::size_t>(n)) != 0; }
    void mark(Tip tip) { mark(static_cast<int>(tip)); }
    void mark(int n) { flags_.at(static_cast<std::size_t>(n)) = 1; }
    /// Marks the tip and says whether it was still unseen.
    bool first(Tip tip) {
        const bool was = seen(tip);
        mark(tip);
        return !was;
    }
    void clear() { flags_.fill(0); }
    int flag(int n) const { return flags_.at(static_cast<std::size_t>(n)); }
    void setFlag(int n, int value) { flags_.at(static_cast<std::size_t>(n)) = value; }

  private:
    std::array<int, tipCount + 1> flags_{};  // [0] unused
};

}  // namespace dm
