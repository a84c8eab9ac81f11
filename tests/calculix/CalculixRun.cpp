#include "CalculixRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stdlib.h>

namespace natcomp::calculix {

namespace {

namespace fs = std::filesystem;

// A folder of its own under the test's temporary folder, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = ::testing::TempDir() + "natcomp-ccx-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The section forces of the .frd file: the STRESS block that SECTION FORCES
// writes, one line per node: " -1", the node in ten columns, six values in
// twelve columns each.
std::map<int, SectionForces> readSectionForces(std::istream& in)
{
    std::map<int, SectionForces> forces;
    bool inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" -4  STRESS", 0) == 0) {
            inBlock = true;
            continue;
        }
        if (!inBlock)
            continue;
        if (line.rfind(" -3", 0) == 0)
            break;
        if (line.rfind(" -1", 0) != 0 || line.size() < 13 + 6 * 12)
            continue;
        SectionForces f;
        for (int i = 0; i < 6; ++i)
            f[i] = std::stod(line.substr(13 + 12 * static_cast<std::size_t>(i), 12));
        forces[std::stoi(line.substr(3, 10))] = f;
    }
    return forces;
}

// The displacements that *NODE PRINT writes into the .dat file.
std::map<int, Eigen::Vector3d> readDisplacements(std::istream& in)
{
    std::map<int, Eigen::Vector3d> displacements;
    bool inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("displacements") != std::string::npos) {
            inBlock = true;
            continue;
        }
        if (!inBlock)
            continue;
        std::istringstream fields(line);
        int node = 0;
        Eigen::Vector3d u;
        if (fields >> node >> u.x() >> u.y() >> u.z())
            displacements[node] = u;
    }
    return displacements;
}

}  // namespace

bool calculixInstalled() { return std::system("command -v ccx > /dev/null 2>&1") == 0; }

CalculixResult runCalculix(const std::string& deck)
{
    CalculixResult result;
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "route.inp") << deck;
    const std::string command = "cd " + quoted(folder.path()) + " && OMP_NUM_THREADS=1 ccx route > ccx.log 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream frd(folder.path() / "route.frd");
    result.sectionForces = readSectionForces(frd);
    std::ifstream dat(folder.path() / "route.dat");
    result.displacements = readDisplacements(dat);
    // ccx reports an error in its input on its output, and still ends with 0.
    if (status != 0 || result.sectionForces.empty() || result.displacements.empty()) {
        std::ifstream log(folder.path() / "ccx.log");
        std::ostringstream text;
        text << log.rdbuf();
        result.failure = "ccx gave no results:\n" + text.str();
    }
    return result;
}

}  // namespace natcomp::calculix
