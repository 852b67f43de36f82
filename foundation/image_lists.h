// The shared image lists, loaded lazily from the resource folder. There is no window toolkit
// here: a list keeps the stored resource's bytes for whoever draws with it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TImageList {
 public:
  TImageList(int size, std::vector<uint8_t> resource)
      : fSize(size), fResource(std::move(resource)) {}
  int ImageSize() const { return fSize; }
  const std::vector<uint8_t>& Resource() const { return fResource; }

 private:
  int fSize;
  std::vector<uint8_t> fResource;
};

// Two slots, empty until first use.
struct TImageListHolder {
  std::unique_ptr<TImageList> images16;
  std::unique_ptr<TImageList> images32;
};

// The process-wide holder; nothing in this program assigns it.
extern TImageListHolder* SharedImageLists;

// Loads "ImageList16V3.res" from the paths manager's ResourcePath on the first call; throws
// Exception "Cannot find images resource file (%s)" when it is missing.
TImageList& GetImageList16(TImageListHolder& holder);
// Loads "ImageList32v2.res"; throws Exception (message 3031804) when it is missing.
TImageList& GetImageList32(TImageListHolder& holder);

}  // namespace brennic
