#include "stand_ins/sdks/native_bridge_stand_in.h"

#include <stdexcept>
#include <utility>

#include "platform/preferences.h"
#include "stand_ins/sdks/social_stand_in.h"

namespace tide {
namespace {

std::string QueryOf(std::string_view url) {
  url = url.substr(0, url.find('#'));
  const std::size_t mark = url.find('?');
  return std::string(mark == url.npos ? "" : url.substr(mark + 1));
}

}  // namespace

std::string NativeBridgeStandIn::CallStatic(const std::string& class_name,
                                            const std::string& method,
                                            const std::vector<Argument>& arguments) {
  if (class_name == "zk.ptt.url.parameter.Handler" && method == "GetUrlParameter") {
    return QueryOf(std::exchange(launch_url, ""));
  }
  if (class_name == "zk.cmp.CmpNativePrefs" && method == "GetString") {
    return preferences_.GetString(std::get<std::string>(arguments.at(0)),
                                  std::get<std::string>(arguments.at(1)));
  }
  if (class_name == SocialSdk::kAdSettingsClass && method == "setDataProcessingOptions") {
    social_.data_processing_options = std::get<std::vector<std::string>>(arguments.at(0));
    return "";
  }
  throw std::runtime_error("there is no native method " + class_name + "." + method);
}

}  // namespace tide
