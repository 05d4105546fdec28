/*
 * Makes a connection whose WebSocket runs straight over TCP, with no encryption.
 */
#include "engine/net/web_socket_connection.h"

namespace zarv::websocket_connection {

std::shared_ptr<WebSocketConnection> MakePlain() {
    return std::make_shared<Connection<websocket::stream<beast::tcp_stream>>>();
}

}  // namespace zarv::websocket_connection
