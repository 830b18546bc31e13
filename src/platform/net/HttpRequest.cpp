/*
 * Reads the flag that the client's poll() sets after storing the response.
 */
#include "platform/net/HttpRequest.h"

bool HttpRequest::done() const { return finished_; }
