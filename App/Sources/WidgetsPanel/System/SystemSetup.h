#pragma once

#include <memory>

class SystemSummarySampler;
class SystemDetailSampler;

// The program's System samplers: this machine's /proc and /sys; power supplies under the
// sample home when one is in use.
namespace SystemSetup {

std::unique_ptr<SystemSummarySampler> makeSummary();
std::unique_ptr<SystemDetailSampler> makeDetail();

}
