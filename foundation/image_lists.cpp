#include "foundation/image_lists.h"

#include "foundation/file_helpers.h"
#include "foundation/messages.h"
#include "foundation/paths_manager.h"
#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {

TImageListHolder* SharedImageLists = nullptr;

namespace {

std::unique_ptr<TImageList> LoadImageList(int size, const String& fileName,
                                          const String& missingText) {
  const String path = ThePathsManager().ResourcePath + fileName;
  if (!FileExists(path)) throw Exception(missingText);
  return std::make_unique<TImageList>(size, LoadFileBytes(path));
}

}  // namespace

TImageList& GetImageList16(TImageListHolder& holder) {
  if (!holder.images16) {
    const String file = u"ImageList16V3.res";
    holder.images16 =
        LoadImageList(16, file, SafeFormat(u"Cannot find images resource file (%s)", {file}));
  }
  return *holder.images16;
}

TImageList& GetImageList32(TImageListHolder& holder) {
  if (!holder.images32) {
    holder.images32 =
        LoadImageList(32, u"ImageList32v2.res",
                      FormatCatalogMessage(u"Finn ekki myndir (ImageList32.res)", {}, 3031804));
  }
  return *holder.images32;
}

}  // namespace brennic
