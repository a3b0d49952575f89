#pragma once

namespace tide {

class World;

// What the persistent objects ask of the play scene, whose controller implements it.
class PlayScene {
 public:
  // Null while another scene is loaded.
  static PlayScene* Find(const World& world);

  virtual void Refresh() = 0;
  virtual void ShopRefresh() = 0;
  virtual void SubShopVipPackRefresh() = 0;
  virtual void SubShopAdsFreePackRefresh() = 0;
  virtual void FundRefresh() = 0;
  virtual void PopupFundManagerRefresh() = 0;
  virtual void PopupFundCEORefresh() = 0;
  virtual void ResetBreakTimeCountBase() = 0;
  // 1 moves the currency bars aside for the icon ad, 0 moves them back.
  virtual void ResetSomeUI(int _type) = 0;

 protected:
  ~PlayScene() = default;
};

}  // namespace tide
