#pragma once

#include "identity/web/WebView.h"

#include <memory>

class QQmlEngine;

/// The web view of desktop systems.
namespace Tillora::WebEngine {

/// Must be called before the application object exists. The browser itself starts only with the first view.
void Prepare();

/// @throws std::runtime_error when the browser is not installed
std::unique_ptr<WebView> CreateView(QQmlEngine* engine, WebView::Listener& listener, const WebView::Options& options);

} // namespace Tillora::WebEngine
