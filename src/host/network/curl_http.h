#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ports/http.h"

namespace host {

/// The network through libcurl. It costs nothing until the first request.
class CurlHttp final : public platform::HttpPort {
 public:
  enum class Reach { Internet, LoopbackOnly };

  explicit CurlHttp(Reach reach);
  ~CurlHttp() override;

  /// Accepts servers that show this PEM certificate, in place of the system's bundle of authorities.
  void Trust(const std::string& certificate) { trusted_certificates_ += certificate; }

  void Start(std::shared_ptr<platform::HttpTransfer> transfer) override;
  void Poll() override;

  /// Blocks until every transfer has ended or fallen silent, so that a clock that runs faster than real time
  /// does not outrun the network.
  void AwaitAnswers();

 private:
  class Session;
  class Download;

  Reach reach_;
  std::string trusted_certificates_;
  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<Download>> downloads_;
};

}  // namespace host
