#include "platform/HttpRequest.h"

#include "platform/HttpClient.h"

bool HttpRequest::done() {
    if (!finished_) client_.poll();
    return finished_;
}
