#pragma once

#include "game/shop_floor/facilities/counter_code.h"
#include "game/shop_floor/facilities/drive_thru_code.h"
#include "game/shop_floor/facilities/dust_box_code.h"
#include "game/shop_floor/facilities/entrance_code.h"
#include "game/shop_floor/facilities/office_code.h"
#include "game/shop_floor/facilities/package_code.h"
#include "game/shop_floor/facilities/product_code.h"
#include "game/shop_floor/facilities/site_code.h"
#include "game/shop_floor/facilities/table_code.h"
