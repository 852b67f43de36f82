#include "upgrade/template_layouts.h"

#include <string>

#include "platform/filesystem.h"
#include "platform/stamped_cache.h"

namespace brennic {
namespace {

// Past this many templates (of several installations) the layouts are read again.
constexpr size_t kMostLayouts = 4096;

StampedCache<std::string, TTemplateLayout>& Layouts() {
  static StampedCache<std::string, TTemplateLayout> layouts(kMostLayouts);
  return layouts;
}

}  // namespace

std::shared_ptr<const TTemplateLayout> TemplateLayoutOf(
    const String& path, const std::function<TTemplateLayout()>& read) {
  const std::string native = NativePath(ResolvePath(path));
  if (std::shared_ptr<const TTemplateLayout> kept = Layouts().Find(native)) return kept;
  // Taken before the read, so that a change while it reads is seen by the next call.
  std::vector<FileStamp> stamps{FileStamp::Of(native), FileStamp::Of(NativeFolderOf(native))};
  auto layout = std::make_shared<const TTemplateLayout>(read());
  Layouts().Keep(native, std::move(stamps), layout);
  return layout;
}

}  // namespace brennic
