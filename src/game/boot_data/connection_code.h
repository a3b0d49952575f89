#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

class DataCode;
class GACode;
class HttpExchange;
class MainCode;

// Downloads the balance document into DataCode, and shows how that went in `connection_status`.
class ConnectionCode : public Component {
 public:
  static constexpr int CONNECTION_NULL = 0;
  static constexpr int CONNECTION_START = 1000;
  static constexpr int CONNECTION_SUCCESS = 2000;
  static constexpr int CONNECTION_ERROR = 3000;

  Ref<MainCode> mainCode;
  Ref<DataCode> dataCode;
  Ref<GACode> gaCode;

  float timeoutsec = 90;
  int connection_status = CONNECTION_NULL;
  std::string API_OUT_DATA;       // the URL of the last attempt
  std::string SEAT_VERSION_NAME;  // the version of the data that it asked for

  // Starts one attempt, for the variant that MainCode names.
  void connectionDataTable();
  void connectionNull() { connection_status = CONNECTION_NULL; }

 private:
  Sequence HttpAccess(std::string api);
  Sequence CheckTimeOut(const HttpExchange* request, float timeout);
  void TakeReply(const HttpExchange& request);
};

}  // namespace tide
