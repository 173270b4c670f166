// The open end of the kitchen stack: the next floor bought with cash (and stamina) or diamonds, and,
// every barrierStep floors, a barrier: a cash price starts its timer, which runs while the game is
// closed, can be shortened by rewarded videos or skipped with diamonds, and once run out opens the
// way to the next floors. The hub starts it after the stations and refreshes it after every floor.
//
// Every handler and every confirmation acts only in the state it was offered for and checks the
// state, the floor count, the wallet and the stamina again when it runs, so a second tap, a late
// confirmation or a video reward after the timer ran out never pays or finishes anything twice. Time
// away is game time (see GameClock), which no move of the wall clock lengthens or shortens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "game/data/Configuration.h"
#include "game/production/StackEnd.h"

class GameManager;
class GameObject;
class Image;
class Rating;
class Text;
class TutorialGuide;
struct BarrierData;

class BarrierController final : public StackEnd {
 public:
  struct GeneralParts {
    GameObject* barrierEnabled = nullptr;  // the next-kitchen block
    GameObject* barrierDisable = nullptr;  // the barrier block
    std::string buttonEnableSprite;        // a cash button the wallet affords
    std::string buttonDisableSprite;       // one it does not
  };
  struct EnableParts {
    Image* unlockCashButton = nullptr;
    Text* kitchenPriceCashText = nullptr;
    Text* kitchenPriceDiamondText = nullptr;
    GameObject* unlockButtonDiamond = nullptr;
  };
  struct LockedParts {
    Text* processTimeText = nullptr;
    Text* barrierPriceText = nullptr;
    Image* unlockButtonImage = nullptr;
    GameObject* lockedContent = nullptr;
  };
  struct ProcessParts {
    Text* diamondText = nullptr;
    Text* remainingText = nullptr;
    Text* reduceTimeText = nullptr;
    Image* processFillBar = nullptr;
    GameObject* processContent = nullptr;
  };

  // Set by the scene.
  GeneralParts general;
  EnableParts enable;
  LockedParts locked;
  ProcessParts process;
  GameObject* unlocked = nullptr;  // the open barrier
  Rating* rating = nullptr;        // may be missing (a scene without the shell)
  const Configuration* config = nullptr;
  GameObject* tutorial_1 = nullptr;  // the first hint: buy a floor
  TutorialGuide* tutorial = nullptr;

  void Initialize() override;
  void Refresh() override;

  // Bound to the buttons.
  void UnlockKitchenWithCoin();
  void UnlockKitchenWithDiamond();
  void StartProcess();
  void ReduceProcess();
  void UnlockBarrierWithDiamond();
  void UnlockBarrierFinal();

  void OnCashChange(double cash);
  void OnIdleCashChange(double idleCash);

  // Prices for the present floor count.
  double FloorCashPrice() const;
  int32_t FloorDiamondPrice(double idleCash) const;
  double BarrierCashPrice() const;
  int32_t SkipPrice() const;
  // The barrier entry for the present floor count; null when the table lacks it.
  const Configuration::Barrier* Entry() const;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  int32_t Floors() const;
  bool NextKitchenOffered() const;
  bool InProcess() const;
  bool Affordable(double price) const;
  // One purchase per frame: a second tap in the frame of a purchase is ignored.
  bool FrameTaken() const;
  void TakeFrame();
  void Refuse(const char* text);
  void ProcessDone();
  void StopCountdown();
  Routine Processing();
  void OfflineTimeCalculate();
  void GetRWBarrier(int32_t floorsAtVideo);
  // Stamina, the floor, its payment and an immediate save, so a crash cannot keep one without the other.
  void BuyFloor(double cash, int32_t diamonds);
  template <class F>
  auto WhileAlive(F call);
  // Runs `spend` once the player confirms `text`, or at once when they chose not to be asked.
  void SpendDiamonds(std::function<void()> spend, std::string_view text);
  void SaveNow();

  GameManager* hub = nullptr;
  BarrierData* barrierData = nullptr;
  bool processRunning = false;
  RoutineHandle processing;
  int64_t lastPurchaseFrame = -1;
  bool missingEntryLogged = false;
  // The next floor's cash price and the floor count it is for: asked for at every wallet change and
  // at every look of the bot, it changes only with a new floor.
  mutable int32_t pricedFloors = -1;
  mutable double floorCashPrice = 0.0;
  // Reward actions and confirmations outlive a tap; they act only while this is alive.
  std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};
