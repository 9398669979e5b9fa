// The devserver's answer to a version check while a crowd of connections holds it: idle clients
// that never send and slow senders that trickle a request's head. Each iteration is one check on
// a fresh connection, as the game posts; the counters give the median, fastest and slowest.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "server/ServerClient.h"
#include "support/ConnectionCrowd.h"
#include "support/DevServer.h"

namespace {

void RaiseFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void ServerCheckUnderACrowd(benchmark::State& state) {
    RaiseFileLimit();
    DevServer server;
    if (!server.Start()) {
        state.SkipWithError("the devserver did not start");
        return;
    }
    const int idle = static_cast<int>(state.range(0));
    const int slow = static_cast<int>(state.range(1));
    ConnectionCrowd crowd(server.Port(), idle, slow);
    if (!crowd.WaitUntilFull(std::chrono::seconds(60))) {
        state.SkipWithError("the crowd did not gather");
        return;
    }
    // The game's transfers send a form's head and body at once.
    httplib::SSLClient client("127.0.0.1", server.Port());
    client.set_ca_cert_path(server.CaFile().c_str());
    client.enable_server_certificate_verification(true);
    client.set_read_timeout(10, 0);
    client.set_tcp_nodelay(true);
    const std::string body = ServerClient::Encode({{"Request", "0.5"}, {"Platform", "android"}});
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto reply = client.Post("/appli/qz3/v1/Game/Version/ServerCheck.php", body,
                                 "application/x-www-form-urlencoded");
        const auto end = std::chrono::steady_clock::now();
        if (!reply || reply->status != 200) {
            state.SkipWithError("a check went unanswered");
            break;
        }
        const double took = std::chrono::duration<double, std::milli>(end - start).count();
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["min_ms"] = ms.front();
    state.counters["max_ms"] = ms.back();
    state.counters["idle_open"] = crowd.OpenIdle();
    state.counters["slow_open"] = crowd.OpenSlow();
}

}  // namespace

// Target: the check answered within 100 ms with 1,000 idle connections and 200 slow senders.
BENCHMARK(ServerCheckUnderACrowd)
    ->Args({0, 0})
    ->Args({1000, 200})
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
