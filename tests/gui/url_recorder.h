#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace morvane::gui {

/// Stands in for the desktop's browser: QDesktopServices hands it the addresses it would open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  /// Every address handed over, in order.
  QList<QUrl> opened;

 public slots:
  /// The handler QDesktopServices::setUrlHandler calls by name.
  void Open(const QUrl& url) { opened.append(url); }
};

}  // namespace morvane::gui
