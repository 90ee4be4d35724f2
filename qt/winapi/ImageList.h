#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <map>

namespace qt::winapi {

/// Images of one size, each under a text key, for a list view's small icons.
class ImageList : public QObject {
    Q_OBJECT

public:
    explicit ImageList(QSize imageSize, QObject* parent = nullptr);

    QSize ImageSize() const { return imageSize_; }

    /// Adds or replaces the image under key, scaled to the list's size.
    void Add(const QString& key, const QPixmap& image);

    /// The image under key; a null pixmap when there is none.
    QPixmap Image(const QString& key) const;

    int Count() const { return static_cast<int>(images_.size()); }

private:
    QSize imageSize_;
    std::map<QString, QPixmap> images_;
};

} // namespace qt::winapi
