// The free-diamond offer as scene content: the button that opens it (with the claim's badge) and
// its panel. Object paths:
//   Canvas/FreeDiamondButton            opens the panel; Badge shows while the free claim waits
//   Canvas/FreeDiamond                  GetFreeCoin
//   Canvas/FreeDiamond/Popup            the panel (a full-screen dim that blocks input): Panel, Title,
//                                       FreeCash (the free claim, with Label), WatchAds (the video
//                                       claim, with WatchAdsLabel and Remaining, the countdown), Close
#pragma once

class GameObject;
class GetFreeCoin;
class Scene;
struct Configuration;

GetFreeCoin& BuildFreeDiamondPanel(Scene& scene, GameObject& canvas, const Configuration& configuration);
