/*
 * Makes a connection whose WebSocket runs over a TLS stream on top of TCP.
 */
#include "engine/net/web_socket_connection.h"

namespace zarv::websocket_connection {

std::shared_ptr<WebSocketConnection> MakeSecure() {
    return std::make_shared<Connection<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>>();
}

}  // namespace zarv::websocket_connection
