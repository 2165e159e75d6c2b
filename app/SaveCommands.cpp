/*
 * Runs at most one save-code command, export before import, and ends each through Report, which
 * picks the output stream and the exit code from the same flag.
 */
#include "app/SaveCommands.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "state/SaveCode.h"

namespace {

int Report(const Global::SaveCodeResult& result) {
    std::fprintf(result.done ? stdout : stderr, "%s\n", result.message.c_str());
    return result.done ? 0 : 1;
}

}  // namespace

std::optional<int> RunSaveCommand(const LaunchOptions& options, const std::string& dataFolder) {
    if (!options.exportSaveFile.empty()) {
        Global::SaveCodeResult result = Global::ExportSave(dataFolder);
        // Leaving before the file is opened keeps a failed export from emptying an existing file.
        if (!result.done) return Report(result);
        std::ofstream out(options.exportSaveFile, std::ios::binary | std::ios::trunc);
        out << result.code << "\n";
        // Closing flushes the buffer, so a write that fails late, as on a full disk, is caught by
        // the test below.
        out.close();
        if (!out) return Report({false, "Could not write the save code to " + options.exportSaveFile + ".", ""});
        return Report({true, "The save code was written to " + options.exportSaveFile + ".", ""});
    }
    if (!options.importSaveFile.empty()) {
        std::ifstream in(options.importSaveFile, std::ios::binary);
        if (!in) return Report({false, "Could not read " + options.importSaveFile + "; nothing was changed.", ""});
        const std::string code{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return Report(Global::ImportSave(code, dataFolder));
    }
    return std::nullopt;
}
