#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace tide::Quilmer::Scriptable {

struct QuilmerPurchaseProduct {
  int Id;                 // the back-end's item id
  std::string ProductId;  // the pack key
};

// Which back-end to call, as which application, and what it sells.
struct QuilmerAppInfo {
  bool VerifyCredentials() const { return !AppKey.empty() && !AppSecret.empty(); }

  // Null for a key that has no row.
  const QuilmerPurchaseProduct* GetProduct(const std::string& productId) const {
    const auto row =
        std::ranges::find(_PurchaseProducts, productId, &QuilmerPurchaseProduct::ProductId);
    return row == _PurchaseProducts.end() ? nullptr : &*row;
  }
  const QuilmerPurchaseProduct& GetProduct(int index) const { return _PurchaseProducts.at(index); }
  const std::vector<QuilmerPurchaseProduct>& Products() const { return _PurchaseProducts; }

  std::string BaseApiUrl;  // without a trailing slash
  std::string AppKey;
  std::string AppSecret;
  std::vector<QuilmerPurchaseProduct> _PurchaseProducts;
};

}  // namespace tide::Quilmer::Scriptable
