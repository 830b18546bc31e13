/*
 * Tells whether the request has finished, from a stored flag.
 */
#include "platform/HttpRequest.h"

bool HttpRequest::done() const { return finished_; }
