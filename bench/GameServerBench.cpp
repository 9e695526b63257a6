#include "BenchOnce.h"
#include "LocalGameServer.h"
#include "frame/cloud/CloudSave.h"
#include "platform/services/GameServerClient.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using testing_support::Await;
using testing_support::LocalGameServer;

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
        state.ResumeTiming();
        std::vector<platform::GameServerTaskPtr> tasks;
        for (int round = 0; round < 10; ++round)
            for (auto& session : sessions)
                tasks.push_back(client.WriteStorageObjects(session, FiveObjects(round)));
        int failed = 0;
        for (auto& task : tasks)
            if (!Await(client, task, 60) || task->IsFaulted()) ++failed;
        state.counters["failed"] = failed;
    }
    state.counters["writes"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ServerLoad100Clients)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
