#pragma once

namespace MyIO {

/// Mark the classes that read and write a file format.
struct IReader {};
struct IWriter {};

} // namespace MyIO
