/*
 * Maps a Game Boy Advance address to the region that holds it by scanning a fixed table of first
 * addresses and sizes. It then answers whether a cheat may change that region and which word names
 * it. RegionOf is the only lookup; IsWritable and RegionWord take its result, and kNone covers
 * every address outside the table.
 */
#include "codes/memory_region.h"

namespace morvane {

namespace {

// The first address and the size of each part (GBATEK's memory map).
struct Extent {
  MemoryRegion region;
  std::uint32_t first;
  std::uint32_t size;
};

// The extents do not overlap, so the order of the scan never changes the answer. The save part
// appears twice: once at its base and once for its mirror.
constexpr Extent kExtents[] = {
    {MemoryRegion::kBios, 0x00000000u, 0x4000u},
    {MemoryRegion::kEwram, 0x02000000u, 0x40000u},
    {MemoryRegion::kIwram, 0x03000000u, 0x8000u},
    {MemoryRegion::kIo, 0x04000000u, 0x400u},
    {MemoryRegion::kPalette, 0x05000000u, 0x400u},
    {MemoryRegion::kVram, 0x06000000u, 0x18000u},
    {MemoryRegion::kOam, 0x07000000u, 0x400u},
    // Three windows of 32 MiB onto the cartridge.
    {MemoryRegion::kRom, 0x08000000u, 0x06000000u},
    // Battery RAM or flash, 64 KiB, and its mirror, as mGBA takes it.
    {MemoryRegion::kSave, 0x0E000000u, 0x10000u},
    {MemoryRegion::kSave, 0x0F000000u, 0x10000u},
};

}  // namespace

MemoryRegion RegionOf(std::uint32_t address) {
  for (const Extent& extent : kExtents) {
    // The difference form stays in range. For example, 0x02040000 - 0x02000000 = 0x40000, which is
    // not below 0x40000, so the first byte past work RAM falls through to kNone.
    if (address >= extent.first && address - extent.first < extent.size) return extent.region;
  }
  return MemoryRegion::kNone;
}

bool IsWritable(MemoryRegion region) {
  switch (region) {
    case MemoryRegion::kBios:
    case MemoryRegion::kRom:
    case MemoryRegion::kNone:
      return false;
    default:
      return true;
  }
}

std::string_view RegionWord(MemoryRegion region) {
  switch (region) {
    case MemoryRegion::kBios:
      return "bios";
    case MemoryRegion::kEwram:
      return "ewram";
    case MemoryRegion::kIwram:
      return "iwram";
    case MemoryRegion::kIo:
      return "io";
    case MemoryRegion::kPalette:
      return "palette";
    case MemoryRegion::kVram:
      return "vram";
    case MemoryRegion::kOam:
      return "oam";
    case MemoryRegion::kRom:
      return "rom";
    case MemoryRegion::kSave:
      return "save";
    case MemoryRegion::kNone:
      break;
  }
  // kNone, and any value outside the listed cases, reads as "none".
  return "none";
}

}  // namespace morvane
