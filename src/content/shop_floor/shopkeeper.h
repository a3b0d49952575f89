#pragma once

namespace tide {

class MyselfCode;
class SwipeAngleCode;
class World;

// The touch stick, with the camera that draws it over the stage.
SwipeAngleCode& AddTouchStick(World& world);
// The shopkeeper with the cart, who is still to be given a camera.
MyselfCode& AddShopkeeper(World& world, SwipeAngleCode& stick);

}  // namespace tide
