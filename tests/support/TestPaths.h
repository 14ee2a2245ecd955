// The folders of the source and build trees that tests read from and write
// to. The build passes them relative to the test program's own folder, so
// the compiled tests are the same in every checkout (a compiler cache shared
// by fresh clones finds them); TestPath makes them absolute at run time.
#pragma once

#include <filesystem>
#include <string>

// The path resolved against the folder of the running test program; an
// absolute path stays as it is.
inline std::string TestPath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return path;
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return (folder / path).lexically_normal().string();
}
