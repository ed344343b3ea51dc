#pragma once

#include <cstdint>
#include <string_view>

namespace morvane {

/// The parts of the Game Boy Advance's address space a code can aim at.
enum class MemoryRegion { kBios, kEwram, kIwram, kIo, kPalette, kVram, kOam, kRom, kSave, kNone };

/// The region holding `address`. Only the real extent of each part counts (its mirrors
/// higher up do not), so an address past the end of work RAM is in none.
MemoryRegion RegionOf(std::uint32_t address);

/// True for the regions a cheat can change: work RAM, internal RAM, I/O, palette, video
/// RAM, object attributes and save memory.
bool IsWritable(MemoryRegion region);

/// The region's word: bios, ewram, iwram, io, palette, vram, oam, rom, save or none.
std::string_view RegionWord(MemoryRegion region);

}  // namespace morvane
