#pragma once

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "platform/device.h"

namespace tide::ZK::ZKL {

// Opens the links of the Text on its object in the browser.
class DialogLink : public Component {
 private:
  void OnCreate() override {
    Owner().Get<Text>().link_clicked.connect(sigc::mem_fun(*this, &DialogLink::Open));
  }

  // The text comes from the network, so a link may lead to a web page and nowhere else.
  void Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
      return LogWarning("#ZKL: will not open {}: it is not a web page", url);
    }
    GetWorld().Service<Device>().OpenUrl(url);
  }
};

}  // namespace tide::ZK::ZKL
