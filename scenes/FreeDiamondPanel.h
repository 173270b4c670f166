// The free-diamond offer as scene content: the button that opens it (with the claim's badge) and
// its panel. Object paths:
//   Canvas/FreeDiamondButton            opens the panel; Badge shows while the free claim waits
//   Canvas/FreeDiamond                  GetFreeCoin
//   Canvas/FreeDiamond/Popup            the panel (a full-screen dim that blocks input): Panel, Title,
//                                       FreeCash (the free claim, with Label), WatchAds (the video
//                                       claim, with WatchAdsLabel and Remaining, the countdown), Close
#pragma once

class GameObject;
struct PanelContext;

// The panel, and the badge on its opener.
void BuildFreeDiamondPanel(const PanelContext& context, GameObject& opener);
