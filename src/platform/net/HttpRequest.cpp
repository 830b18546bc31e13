#include "platform/net/HttpRequest.h"

#include "platform/net/HttpClient.h"

bool HttpRequest::done() {
    if (!finished_) client_.poll();
    return finished_;
}
