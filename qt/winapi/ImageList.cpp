#include "qt/winapi/ImageList.h"

namespace qt::winapi {

ImageList::ImageList(QSize imageSize, QObject* parent)
    : QObject(parent)
    , imageSize_(imageSize)
{
}

void ImageList::Add(const QString& key, const QPixmap& image)
{
    images_[key] = image.size() == imageSize_ || image.isNull()
        ? image
        : image.scaled(imageSize_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap ImageList::Image(const QString& key) const
{
    const auto image = images_.find(key);
    return image == images_.end() ? QPixmap() : image->second;
}

} // namespace qt::winapi
