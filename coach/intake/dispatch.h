// Dispatch of every server message by its first characters to the parameter
// parsers, the referee handler or the global-view parser.
#pragma once

#include <string_view>

// Handles one message by its first characters. The text ends at its first zero
// byte, if it holds one, as a datagram's text does in the receive buffer.
void dispatch(std::string_view text);

// Handles the datagram in receiveBuffer (see net/communication.h): the I/O
// handler calls it for every datagram received.
void dispatch_message();
