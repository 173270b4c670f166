// The manager panel, its row template and the sale dialog, as scene content.
//
// Canvas/ManagerPopup/Popup (the root shown; a full-screen dim that blocks input):
//   Panel, Title, Close, AssignContent (the working manager's row), UnassignContent (the idle rows,
//   newest first), Hire (ManagerPriceText), HireSpecial (the video hire), Tutorial6
// A row (template "ManagerItem"): Avatar, Skill, Experience, Duration, Effective,
//   AssignedLayout (Unassign, Activate), UnassignLayout (Assign, Sell)
// Canvas/SellManager/Popup: Panel, Avatar, Skill, Experience, Duration, Effective, Price, SellHalf,
//   SellFull, Cancel
#pragma once

class GameObject;
class ManagerPopup;
class Scene;

inline constexpr const char* managerItemTemplateName = "ManagerItem";

// Registers the row template, then builds the panel and the sale dialog over it under `canvas`.
ManagerPopup& BuildManagerPanels(Scene& scene, GameObject& canvas);
