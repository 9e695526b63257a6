#pragma once
#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

// A loopback relay to the local server: each call is passed on, and its answer handed to the edit (on the relay's
// thread) before it goes back, so a test can change or hold what the game receives.
class LoopbackRelay {
public:
    using Edit = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackRelay(int target, Edit edit) : target_(target), edit_(std::move(edit)) {
        auto relay = [this](const httplib::Request& request, httplib::Response& response) {
            Forward(request, response);
        };
        server_.Get(".*", relay);
        server_.Post(".*", relay);
        server_.Put(".*", relay);
        server_.set_keep_alive_max_count(1);  // stop() need not wait for an idle connection
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackRelay() {
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }
    // The kit settings that point the game at the relay.
    std::string KitSettings(const std::string& serverKey) const {
        return R"({"gameServerScheme": "http", "gameServerHost": "127.0.0.1", "gameServerPort": )" +
               std::to_string(port_) + R"(, "gameServerKey": ")" + serverKey + "\"}";
    }

private:
    void Forward(const httplib::Request& request, httplib::Response& response) {
        httplib::Client client("127.0.0.1", target_);
        httplib::Headers headers;
        if (request.has_header("Authorization"))
            headers.emplace("Authorization", request.get_header_value("Authorization"));
        const std::string& path = request.target;  // the path with its query
        httplib::Result answer = request.method == "GET" ? client.Get(path, headers)
                                 : request.method == "PUT"
                                     ? client.Put(path, headers, request.body, "application/json")
                                     : client.Post(path, headers, request.body, "application/json");
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        response.set_content(answer->body, "application/json");
        if (edit_) edit_(request, response);
    }

    int target_;
    Edit edit_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};
