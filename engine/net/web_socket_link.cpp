/*
 * Runs the client side of WebSocket connections with Boost.Beast, all on one thread. A Link
 * resolves, connects, does the TLS handshake for "wss" and upgrades; then it keeps one read
 * pending and writes its outbox one message at a time. The public calls post their work to that
 * thread, so the fields need no lock. A pending operation holds the Link through its Handler, and
 * Drop cancels what is pending, so that the Link can go once its handlers have run.
 */
#include "engine/net/web_socket_link.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <thread>

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using Tcp = asio::ip::tcp;
using Tls = asio::ssl::stream<Tcp::socket>;
using Error = boost::system::error_code;

constexpr std::chrono::seconds CloseLimit{5};

asio::io_context& SocketThread() {
    static struct Service {
        // Makes run() return; otherwise the join that follows, as Thread is destroyed, would never
        // end.
        ~Service() { Context.stop(); }

        asio::io_context Context;
        // Keeps run() from returning while no connection has work. Thread comes last, so that it
        // starts with both other members ready.
        asio::executor_work_guard<asio::io_context::executor_type> Work = asio::make_work_guard(Context);
        std::jthread Thread{[this] { Context.run(); }};
    } service;
    return service.Context;
}

asio::ssl::context TrustingTheSystem() {
    asio::ssl::context context(asio::ssl::context::tls_client);
    context.set_default_verify_paths();
    // This checks the chain of certificates; the host's name is checked by the callback set in
    // Secure.
    context.set_verify_mode(asio::ssl::verify_peer);
    return context;
}

template <class Transport>
class Link final : public WebSocketLink, public std::enable_shared_from_this<Link<Transport>> {
public:
    template <class... Security>
    Link(const Uri& address, Listener listener, Security&&... security)
        : address(address), listener(std::move(listener)), stream(SocketThread(), security...) {}

    // Apart from the constructor, because shared_from_this works only once a shared pointer owns
    // the object.
    void Start() {
        OnSocketThread([this] { Resolve(); });
    }

    void Send(WebSocketMessage message) override {
        OnSocketThread([this, message = std::move(message)]() mutable {
            // The limit starts now, so the time taken by messages still ahead of the close counts
            // too.
            if (message.Type == WebSocketMessageType::Close) BeginClosing();
            outbox.push_back(std::move(message));
            // The message being written stays at the front, so a size of 1 means that no write is
            // pending. At 2 or more, Written gets to the new one in its turn; the library allows
            // only one write at a time.
            if (outbox.size() == 1) Write();
        });
    }

    void Abandon() override {
        OnSocketThread([this] {
            if (!closing) Drop();
        });
    }

private:
    // Every operation gets the same type of handler, which keeps the library's templates few.
    struct Handler {
        std::shared_ptr<Link> Owner;
        void (Link::*Next)();

        void operator()(Error error, const auto&...) const {
            if (error) return Owner->Fail(error);
            // An operation may have succeeded just before Drop cancelled the rest, and must not
            // carry the chain on.
            if (!Owner->dropped) (*Owner.*Next)();
        }
    };

    Handler Then(void (Link::*next)()) { return {this->shared_from_this(), next}; }
    Tcp::socket::lowest_layer_type& Socket() { return stream.next_layer().lowest_layer(); }
    void OnSocketThread(std::function<void()> work) {
        asio::post(SocketThread(), [self = this->shared_from_this(), work = std::move(work)] { work(); });
    }

    std::string BareHost() const {
        const std::string host = address.Host();
        // The brackets of an IPv6 address belong to the URL and not to the name looked up: "[::1]"
        // gives "::1".
        return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
    }

    void Resolve() {
        // Used when the address reports port 0.
        const int defaultPort = std::same_as<Transport, Tls> ? 443 : 80;
        resolver.async_resolve(
            BareHost(), std::to_string(address.Port() ? address.Port() : defaultPort),
            [this, next = Then(&Link::Connect)](Error error, Tcp::resolver::results_type found) {
                endpoints = std::move(found);
                next(error);
            });
    }

    void Connect() { asio::async_connect(Socket(), endpoints, Then(&Link::Secure)); }

    void Secure() {
        Error ignored;
        Socket().set_option(Tcp::no_delay(true), ignored);
        if constexpr (std::same_as<Transport, Tls>) {
            Tls& tls = stream.next_layer();
            // Tells a server with several certificates which host is wanted. This and the callback
            // have to be set before the handshake, which uses both.
            SSL_set_tlsext_host_name(tls.native_handle(), BareHost().c_str());
            tls.set_verify_callback(asio::ssl::host_name_verification(BareHost()));
            tls.async_handshake(Tls::client, Then(&Link::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        const std::string origin = address.Origin();
        stream.async_handshake(origin.substr(origin.find("//") + 2), address.AbsolutePath(),
                               Then(&Link::Opened));
    }

    void Opened() {
        // A read reports a close only when the peer has hung up too, which it may never do.
        stream.control_callback([this](websocket::frame_type type, boost::beast::string_view description) {
            if (type != websocket::frame_type::close) return;
            listener.OnMessage({WebSocketMessageType::Close, Bytes(description)});
            BeginClosing();
        });
        // Reported before the first read, so that no message comes ahead of the opening.
        listener.OnOpen();
        Read();
    }

    void Read() { stream.async_read(incoming, Then(&Link::Deliver)); }

    void Deliver() {
        // The bytes are copied out, since the buffer is cleared and filled again by the next read.
        listener.OnMessage({stream.got_text() ? WebSocketMessageType::Text : WebSocketMessageType::Binary,
                            Bytes(static_cast<const char*>(incoming.data().data()), incoming.size())});
        incoming.clear();
        Read();
    }

    void Write() {
        // The write refers to the message's own bytes, so it must stay in place until Written pops
        // it; push_back on a deque does not move the elements. A close is not popped, so nothing
        // queued behind it is written.
        const WebSocketMessage& message = outbox.front();
        if (message.Type == WebSocketMessageType::Close)
            return stream.async_close(websocket::close_code::normal, Then(&Link::Closed));
        stream.text(message.Type == WebSocketMessageType::Text);
        stream.async_write(asio::buffer(message.Data), Then(&Link::Written));
    }

    void Written() {
        outbox.pop_front();
        if (!outbox.empty()) Write();
    }

    void BeginClosing() {
        // Either side may begin the close, and a second call leaves the timer running as it was.
        // From here on Abandon does nothing, and the timer ends the wait for a silent peer.
        if (std::exchange(closing, true) || dropped) return;
        closeTimer.expires_after(CloseLimit);
        closeTimer.async_wait(Then(&Link::TimedOut));
    }

    void TimedOut() { Fail(asio::error::timed_out); }

    void Closed() {
        listener.OnMessage({WebSocketMessageType::Close, stream.reason().reason.c_str()});
        Drop();
    }

    void Fail(Error error) {
        if (dropped) return;
        // Our own close takes the reading over, and reports the outcome itself.
        if (closing && error == asio::error::operation_aborted) return;
        listener.OnFailure(error.message());
        Drop();
    }

    void Drop() {
        // Set first: handlers of the operations cancelled below run later with an error, and Fail
        // then returns at once.
        dropped = true;
        Error ignored;
        resolver.cancel();
        closeTimer.cancel();
        Socket().close(ignored);
    }

    const Uri address;
    const Listener listener;
    Tcp::resolver resolver{SocketThread()};
    Tcp::resolver::results_type endpoints;
    asio::steady_timer closeTimer{SocketThread()};
    // The `false` leaves out support for message compression.
    websocket::stream<Transport, false> stream;
    boost::beast::flat_buffer incoming;
    std::deque<WebSocketMessage> outbox;
    bool closing = false;
    bool dropped = false;
};

template <class Transport, class... Args>
std::shared_ptr<WebSocketLink> StartLink(Args&&... args) {
    const auto link = std::make_shared<Link<Transport>>(std::forward<Args>(args)...);
    link->Start();
    return link;
}

}  // namespace

std::shared_ptr<WebSocketLink> WebSocketLink::Open(const Uri& address, Listener listener) {
    if (address.ToString().starts_with("ws:")) return StartLink<Tcp::socket>(address, std::move(listener));
    // The TLS context is a temporary. OpenSSL counts references to it, and the stream's own keeps
    // it alive.
    if (address.ToString().starts_with("wss:"))
        return StartLink<Tls>(address, std::move(listener), TrustingTheSystem());
    throw WebSocketException(address.Origin() + " is not a WebSocket address.");
}

}  // namespace Engine
