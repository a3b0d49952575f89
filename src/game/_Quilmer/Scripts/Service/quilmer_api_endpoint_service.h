#pragma once

#include "game/_Quilmer/Scripts/Constants/quilmer_api_type.h"
#include "game/_Quilmer/Scripts/Scriptable/quilmer_app_info.h"
#include "game/_Quilmer/Scripts/Service/quilmer_access_info.h"
#include "game/_Quilmer/Scripts/Service/quilmer_api_endpoint_data.h"

namespace tide::Quilmer {

// Knows where each kind of request goes, and which credentials it needs and carries.
class QuilmerApiEndpointService {
 public:
  // Both must outlive it.
  QuilmerApiEndpointService(const Scriptable::QuilmerAppInfo& appInfo,
                            const QuilmerAccessInfo& accessInfo);

  static const char* GetPath(kQuilmerApiType api);

  bool VerifyApiDataRequirements(kQuilmerApiType api, std::string& errorMsg) const;
  std::string GetUrl(kQuilmerApiType api) const { return _appInfo.BaseApiUrl + GetPath(api); }
  // The fields with which every request of that kind begins.
  Json GetParams(kQuilmerApiType api) const;
  bool TryGetEndpointData(kQuilmerApiType api, QuilmerApiEndpointData& data,
                          std::string& errorMsg) const;

 private:
  const Scriptable::QuilmerAppInfo& _appInfo;
  const QuilmerAccessInfo& _accessInfo;
};

}  // namespace tide::Quilmer
