#pragma once

/// How the C library places large blocks, set once at the start of a program that runs the game, before it allocates.
namespace LargeBlocks {

/// Blocks of 128 KiB and more get pages of their own, which go back to the system when the block is freed.
void KeepApart();

} // namespace LargeBlocks
