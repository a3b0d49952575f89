#pragma once

#include "platform/app_config.h"
#include "stand_ins/hosts/back_end.h"
#include "stand_ins/hosts/local_server.h"
#include "stand_ins/stand_in_settings.h"

namespace tide {

// The maker's hosts, run inside this process.
class LocalHosts {
 public:
  // The region service speaks `language`.
  LocalHosts(const StandInSettings& settings, const std::string& language, BackEnd back_end);

  // Points each host that is empty at the local one. The game's client speaks to the local
  // back-end with the credentials that it made for this run.
  void StandInFor(AppConfig& config) const;
  const std::string& CertificatePem() const { return services_.CertificatePem(); }

 private:
  // Whatever their handlers use is declared above the servers, so that it outlives them.
  BackEnd back_end_;
  LocalServer services_;
  // The pages are for a browser, which would warn of a certificate that only the game trusts.
  LocalServer site_{LocalServer::Transport::kPlain};
};

}  // namespace tide
