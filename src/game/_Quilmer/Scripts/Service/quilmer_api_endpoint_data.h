#pragma once

#include "game/_Quilmer/Scripts/Service/wire_json.h"

namespace tide::Quilmer {

// One prepared request.
// NOLINTNEXTLINE(bugprone-exception-escape): the json member's noexcept constructor cannot throw
struct QuilmerApiEndpointData {
  // An existing key keeps its place.
  void AddParam(const std::string& key, Json value) { Params[key] = std::move(value); }

  void AddPurchaseParam(int itemId, const std::string& /*productId*/,
                        const std::string& transactionId) {
    AddParam("purchase_item_id", itemId);
    AddParam("purchase_token", transactionId);
  }

  std::string GetParamJson() const {
    return Params.dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  std::string Url;
  // The fields of the form, in their order.
  Json Params;
};

}  // namespace tide::Quilmer
