#pragma once

#include <sigc++/signal.h>

#include "engine/scene/component.h"
#include "game/_Quilmer/Scripts/Constants/quilmer_api_type.h"
#include "game/_Quilmer/Scripts/Constants/quilmer_error_codes.h"
#include "game/_Quilmer/Scripts/Service/wire_json.h"

namespace tide::Quilmer {

struct RequestResultData {
  bool WithError() const { return ErrorCode != kSuccess; }

  int ErrorCode;
  std::string Response;  // empty on a failure
  kQuilmerApiType Option;
};

// Runs one exchange with the back-end at a time.
class QuilmerRequestDataManager : public Component {
 public:
  static constexpr float kTimeOutSeconds = 30;

  // The runner is idle again by then, so a listener may start the next request.
  sigc::signal<void(const RequestResultData&)> ObservableOnResult;

  bool CanRequest() const { return _status == kStatus::None; }
  // A request that comes while another is running is refused, not queued.
  bool TryRequest(const std::string& url, const Json& parameter, std::string& error,
                  kQuilmerApiType option);

 private:
  enum class kStatus { None, Connecting };

  Sequence Exchange(std::string url, Json parameter, kQuilmerApiType option);
  // Throws when no reply comes.
  Task<std::string> Post(std::string url, Json parameter);

  kStatus _status = kStatus::None;
};

}  // namespace tide::Quilmer
