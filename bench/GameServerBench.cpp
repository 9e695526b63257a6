/*
 * Measures the game server under uploads, many clients, slow clients and oversized bodies, each
 * time against a local server started by the benchmark itself. The upload benchmarks go through
 * the game's own client: sign in, start tasks, then await them. The other two write raw or plain
 * HTTP requests, since they need half-sent headers, hand-made chunks or many threads at once.
 * Results beyond the time are reported as counters.
 */
#include "BenchOnce.h"
#include "LocalGameServer.h"
#include "RawConnection.h"
#include "frame/cloud/CloudSave.h"
#include "platform/services/Base64.h"
#include "platform/services/GameServerClient.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::Await;
using testing_support::LocalGameServer;

// Only the money differs from call to call; the rest is fixed, so uploads stay alike in size and
// shape.
std::vector<platform::StorageObject> FiveObjects(int money) {
    CloudSave save;
    save.SaveMeta.DeviceId = std::string(64, 'a');
    save.SaveMeta.SaveTime = 638000000000000000LL;
    save.SaveMeta.Version = "1.0";
    save.MainData = {12, money};
    save.Records[CloudSave::OBJECT_KEY_INVENTORY] = platform::Json{{"items", platform::Json::array()}};
    save.Records[CloudSave::OBJECT_KEY_CHARACTER_UPGRADES] =
        platform::Json{{"upgrades", {{{"t", 1}, {"l", 3}}, {{"t", 2}, {"l", 5}}}}};
    save.Records[CloudSave::OBJECT_KEY_RIDING_ANIMALS] = platform::Json{{"mounted", "Pig"}, {"activeAnimals", {"Pig"}}};
    return save.ToStorageObjects();
}

// The resident memory of this process, in MB.
double ResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The line gives kilobytes after some blanks, which atof skips, and it stops at the unit:
    // "VmRSS: 20480 kB" yields 20.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    // Reached where /proc does not exist or lacks the line; growth computed from it is then 0.
    return 0;
}

// Basic credentials are "user:password" in Base64. The server key is the user and the password is
// empty, hence the trailing colon.
std::string KeyHeader() {
    return "Basic " + platform::Base64::Encode(std::string(testing_support::kTestServerKey) + ":");
}

// Blocks until the sign-in ends. When it brought no session, the caller gets a default one instead
// of an error.
platform::GameServerSession SignIn(platform::GameServerClient& client, const std::string& id) {
    auto task = client.AuthenticateCustom(id);
    Await(client, task);
    return task->session.value_or(platform::GameServerSession{});
}

}  // namespace

// One upload of the five cloud objects to the local server on loopback, polled as the game polls.
static void BM_UploadFiveObjects(benchmark::State& state) {
    LocalGameServer server;
    platform::GameServerClient client(server.Settings());
    platform::GameServerSession session = SignIn(client, "bench-upload-account");
    int money = 0;
    for (auto _ : state) {
        auto task = client.WriteStorageObjects(session, FiveObjects(++money));
        if (!Await(client, task) || task->IsFaulted()) state.SkipWithError("the upload failed");
    }
}
BENCHMARK(BM_UploadFiveObjects)->Unit(benchmark::kMillisecond);

// 100 accounts writing 10 uploads each, all in flight together on one multi handle; one iteration is the whole
// load and the server stops with it.
static void BM_ServerLoad100Clients(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        LocalGameServer server;
        platform::GameServerClient client(server.Settings());
        std::vector<platform::GameServerSession> sessions;
        for (int i = 0; i < 100; ++i)
            sessions.push_back(SignIn(client, "bench-load-account-" + std::to_string(i)));
        // Starting the server and signing in 100 accounts stay untimed; the clock covers the
        // writes and, at the end of the loop body, the teardown of client and server.
        state.ResumeTiming();
        // All 1,000 tasks are created before the first is awaited; awaiting inside the loops would
        // send the uploads one by one.
        std::vector<platform::GameServerTaskPtr> tasks;
        for (int round = 0; round < 10; ++round)
            for (auto& session : sessions)
                tasks.push_back(client.WriteStorageObjects(session, FiveObjects(round)));
        int failed = 0;
        for (auto& task : tasks)
            if (!Await(client, task, 60) || task->IsFaulted()) ++failed;
        state.counters["failed"] = failed;
    }
    // 100 accounts times 10 rounds is 1,000 writes an iteration. The flag multiplies by the
    // iterations and divides by the time: 3 iterations in 1.5 s show 2,000 a second.
    state.counters["writes"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ServerLoad100Clients)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

// 200 slow clients, each sending one header line every 3 s, held while 50 clients sign in one request after
// another for 6 s; the 99th percentile of the 50 clients' answers, and how many slow clients the server closed at
// the end of their request's deadline.
static void BM_SlowClientsBesideNormalOnes(benchmark::State& state) {
    for (auto _ : state) {
        GameServer::Options options = LocalGameServer::Defaults();
        // Lies between the 6 s of normal traffic and the 12 s of slow headers: the slow requests
        // are still pending while the normal clients are measured, and past their deadline when
        // the closed ones are counted.
        options.requestSeconds = 10;
        LocalGameServer server(options);
        std::vector<std::unique_ptr<testing_support::RawConnection>> slow;
        for (int i = 0; i < 200; ++i) {
            slow.push_back(std::make_unique<testing_support::RawConnection>(server.Port()));
            // There is no blank line after the headers, so the request stays unfinished.
            slow.back()->Send("POST /v2/account/authenticate/custom HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
        std::atomic<int> failed{0};
        // Sized up front, one list per thread: each thread appends only to its own, so no lock is
        // needed. The failure count is shared and therefore atomic.
        std::vector<std::vector<double>> latencies(50);
        std::vector<std::thread> clients;
        for (int c = 0; c < 50; ++c)
            clients.emplace_back([&, c] {
                // One client per thread. By default httplib does not keep connections alive, so
                // each sign-in also needs a new connection accepted beside the slow ones.
                httplib::Client client("127.0.0.1", server.Port());
                client.set_read_timeout(5, 0);
                httplib::Headers headers{{"Authorization", KeyHeader()}};
                std::string body = R"({"id": "normal-client-)" + std::to_string(c) + R"("})";
                while (elapsed() < std::chrono::seconds(6)) {
                    auto sent = std::chrono::steady_clock::now();
                    auto result =
                        client.Post("/v2/account/authenticate/custom?create=true", headers, body, "application/json");
                    // Failed requests are timed too, so a timeout raises the percentile instead of
                    // vanishing from it.
                    latencies[c].push_back(
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count());
                    if (!result || result->status != 200) ++failed;
                }
            });
        // Sends a line at about 0, 3, 6 and 9 s, then leaves at 12 s.
        for (int line = 0; elapsed() < std::chrono::seconds(12); ++line) {
            for (auto& raw : slow)
                raw->Send("X-Slow-" + std::to_string(line) + ": 1\r\n");
            std::this_thread::sleep_for(std::chrono::seconds(3));
        }
        // Must come before the lists are read, and before the threads are destroyed, since
        // destroying a joinable thread ends the program.
        for (auto& thread : clients)
            thread.join();
        std::vector<double> all;
        for (auto& list : latencies)
            all.insert(all.end(), list.begin(), list.end());
        std::sort(all.begin(), all.end());
        int closed = 0;
        for (auto& raw : slow)
            closed += raw->Closed() ? 1 : 0;
        state.counters["requests"] = double(all.size());
        state.counters["failed"] = failed.load();
        // With 1,000 sorted answers this takes index 990. The index stays below the size for any
        // non-empty list; the empty case is handled first.
        state.counters["p99_ms"] = all.empty() ? 0 : 1000 * all[all.size() * 99 / 100];
        state.counters["max_ms"] = all.empty() ? 0 : 1000 * all.back();
        state.counters["slow_closed"] = closed;
        // The list holds seconds, so the limit is 500 ms, unlike the counters in milliseconds.
        if (failed > 0 || all.empty() || all[all.size() * 99 / 100] > 0.5)
            state.SkipWithError("normal clients were held up by the slow ones");
    }
}
// A single pass already lasts at least 12 s.
BENCHMARK(BM_SlowClientsBesideNormalOnes)->Unit(benchmark::kSecond)->Iterations(1);

// Bodies past the limit: 200 MB chunked and 20 MB of "[" under a session, sent whole, and 200 MB declared with no
// credentials; the answers and how much the process's memory grew.
static void BM_LargeBodies(benchmark::State& state) {
    for (auto _ : state) {
        LocalGameServer server;
        platform::GameServerClient client(server.Settings());
        platform::GameServerSession session = SignIn(client, "bench-large-bodies");
        // Read once the server runs and the session exists, so their memory does not count as
        // growth.
        double before = ResidentMB();
        // Sends one request on its own connection and returns the answer's status. The
        // authorization text must be a whole header line with its line end.
        auto send = [&](const std::string& authorization, bool chunked, size_t bytes, char fill) {
            testing_support::RawConnection raw(server.Port(), 30);
            raw.Send("PUT /v2/storage HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                     authorization +
                     (chunked ? "Transfer-Encoding: chunked\r\n\r\n"
                              : "Content-Length: " + std::to_string(bytes) + "\r\n\r\n"));
            // One piece made once: the sender allocates nothing while it sends.
            const std::string data(64 * 1024, fill);
            char size[16];
            // A chunk starts with its length in hexadecimal: 65,536 bytes give "10000".
            std::snprintf(size, sizeof size, "%zx\r\n", data.size());
            const std::string piece = chunked ? size + data + "\r\n" : data;
            // Counts the payload without chunk framing: 200 MB takes 3,200 pieces. A failed send
            // ends the loop, and the answer is read all the same.
            for (size_t sent = 0; sent < bytes; sent += data.size())
                if (!raw.Send(piece)) break;
            // A chunk of length zero marks the end of the body.
            if (chunked) raw.Send("0\r\n\r\n");
            return testing_support::RawConnection::StatusOf(raw.Receive());
        };
        std::string bearer = "Authorization: Bearer " + session.token + "\r\n";
        state.counters["chunked_200MB"] = send(bearer, true, 200u << 20, ' ');
        state.counters["nesting_20MB"] = send(bearer, true, 20u << 20, '[');
        testing_support::RawConnection stranger(server.Port(), 30);
        // 209715200 is 200 × 1024 × 1024. No body follows, so the answer has to rest on the
        // headers alone.
        stranger.Send("PUT /v2/storage HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 209715200\r\n\r\n");
        state.counters["no_key_200MB_declared"] = testing_support::RawConnection::StatusOf(stranger.Receive());
        state.counters["rss_growth_MB"] = ResidentMB() - before;
    }
}
BENCHMARK(BM_LargeBodies)->Unit(benchmark::kMillisecond)->Iterations(1);
