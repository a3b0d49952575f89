#pragma once

#include "engine/scene/object.h"

namespace tide {

class ConnectionCode;
class DataCode;
class MainCode;

// Runs the boot scene: waits for the remote configuration, downloads the balance until that
// works, records the start and loads "game".
class ResourceCode : public Component {
 public:
  static constexpr int STATE_WAIT_CONFIG = -100;
  static constexpr int STATE_CONNECT = 0;
  static constexpr int STATE_DOWNLOAD = 1;
  static constexpr int STATE_ERROR = 2;
  static constexpr int STATE_START_PLAY = 10;

  Ref<MainCode> mainCode;
  Ref<DataCode> dataCode;
  Ref<ConnectionCode> connectionCode;
  Ref<Object> objectUIConnectError;
  Ref<Object> objectUIConnectNow;

  int state = STATE_WAIT_CONFIG;
  float timer = 10;  // seconds left to wait for the remote configuration

  void PushedButtonReConnect();
  // Logs the complete points that each stage's facilities add up to, for the designer.
  void CheckData() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void WaitForConfig();
  void Connect();
  void WatchDownload();
  void StartPlay();
  void RecordStart();
  void WindTimers();
};

}  // namespace tide
