// The loading bar and the hand-over to the game scene.
#include "game/shell/Loading.h"

#include "engine/Host.h"
#include "engine/Number.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Loading::Start() { StartCoroutine(Run()); }

Routine Loading::Run() {
  // The host builds a scene in one go when it is let in, so there is nothing to load ahead: the
  // bar's time is what the player waits, and the game scene is asked for when it has run out.
  float elapsed = 0.0f;
  while (elapsed < loadingTime) {
    const float fraction = elapsed / loadingTime;
    const float percent = fraction * 100.0f;
    progressText->SetText(Number::ToText(static_cast<int64_t>(Number::RoundHalfEven(percent))) + "%");
    progressFill->SetFillAmount(fraction);
    co_await NextFrame{};
    elapsed += Time::deltaTime();
  }
  Host::Current()->LoadScene(gameScene);
}
