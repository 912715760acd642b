/*
 * Probe only registers a transfer with one curl multi handle; BeginFrame moves all transfers on
 * without blocking. When one finishes, its result goes into the WebProbe shared with the caller,
 * and its handle is freed.
 */
#include "platform/services/web_connectivity.h"

#include <curl/curl.h>

namespace fm {
namespace {

// Claims every byte as handled, since curl aborts a transfer whose callback returns another count.
size_t Discard(char* /*bytes*/, size_t size, size_t count, void* /*user*/) { return size * count; }

}  // namespace

WebConnectivity::WebConnectivity() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  transfers_ = curl_multi_init();
}

WebConnectivity::~WebConnectivity() {
  while (!running_.empty()) Close(running_.begin()->first);
  // The multi handle goes only after its transfers, and the library's global state last.
  curl_multi_cleanup(transfers_);
  curl_global_cleanup();
}

std::shared_ptr<const WebProbe> WebConnectivity::Probe(const std::string& address, float timeoutSeconds) {
  CURL* transfer = curl_easy_init();
  if (!transfer) return std::make_shared<WebProbe>(WebProbe{true, "the request could not be made"});
  curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  // 5 seconds become 5000. Curl takes 0 as no limit at all.
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  // Without this, an error status such as 404 would count as a page that came.
  curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // a name lookup that hangs must not hold up a frame
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Discard);
  curl_multi_add_handle(transfers_, transfer);
  // The map and the caller share the probe, so the result outlives the transfer.
  return running_[transfer] = std::make_shared<WebProbe>();
}

void WebConnectivity::BeginFrame() {
  if (running_.empty()) return;
  int unfinished = 0;
  curl_multi_perform(transfers_, &unfinished);
  // Several transfers can finish in one frame, so the messages are read until none is left.
  while (const CURLMsg* message = curl_multi_info_read(transfers_, &unfinished)) {
    // Copied before Close, because curl's message does not survive the removal of its handle.
    const CURLcode result = message->data.result;
    *running_.at(message->easy_handle) = {true, result == CURLE_OK ? "" : curl_easy_strerror(result)};
    Close(message->easy_handle);
  }
}

void WebConnectivity::Close(void* transfer) {
  curl_multi_remove_handle(transfers_, transfer);
  curl_easy_cleanup(transfer);
  running_.erase(transfer);
}

}  // namespace fm
