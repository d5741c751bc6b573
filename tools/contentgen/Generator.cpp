/*
 * Makes the game's content folder from a manifest, redoing only what has changed. Planning turns
 * each picture, sheet, sound and data file into a job: a name, a hash of its inputs and a function
 * that makes it. Worker threads then take the jobs in turn, skip those whose stamp still matches
 * and record a stamp for each success. The built manifest is written only after every job has
 * succeeded. Previews come last, because they read the finished pictures back and redraw only
 * pages touched by this run.
 */
#include "tools/contentgen/Generator.h"

#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/ContactSheet.h"
#include "tools/contentgen/Painter.h"
#include "tools/contentgen/PictureFiles.h"
#include "tools/contentgen/PlistWriter.h"
#include "tools/contentgen/SheetPacker.h"
#include "tools/contentgen/StampStore.h"
#include "tools/contentgen/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace contentgen {

namespace {

// Bump when the output format changes in a way the sources do not show.
constexpr const char* kGeneratorVersion = "contentgen 1";

// A file that cannot be opened reads as empty text, not as an error, so hashes can be taken of
// inputs that do not exist yet.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Hash of every source file in a folder (not its sub-folders), by name
// order, leaving out the excluded ones.
std::uint64_t folderHash(const std::string& folder, const std::set<std::string>& excluded = {}) {
    std::vector<std::string> files;
    std::error_code ignored;
    // A folder that cannot be opened adds no files, which leaves the hash of the version text
    // alone.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !excluded.count(name)) files.push_back(entry.path().string());
    }
    // Directory order is unspecified; without sorting, the same files could hash differently from
    // one run to the next.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = hashText(kGeneratorVersion);
    // Each hash seeds the next, and the path goes in along with the text, so renaming a file
    // changes the result just as editing it does.
    for (const std::string& file : files) hash = hashText(readText(file), hashText(file, hash));
    return hash;
}

// A folder that is already there counts as success. The error text is touched only on failure.
bool ensureParent(const std::string& path, std::string& error) {
    std::error_code code;
    fs::create_directories(fs::path(path).parent_path(), code);
    if (code) error = path + ": " + code.message();
    return !code;
}

// The caller owns the surface returned. The Painter is gone before the flush, so its drawing is
// finished when the pixels are used.
cairo_surface_t* draw(const ArtRequest& request) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, request.width, request.height);
    {
        Painter painter(surface, request.width, request.height);
        familyFor(request.name).draw(painter, request);
    }
    cairo_surface_flush(surface);
    return surface;
}

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Where each frame of the sheet lies in its atlas; the preview cuts the
// frames out again at the same places.
PackedSheet packFrames(const SheetEntry& sheet) {
    std::vector<PackedRect> sizes;
    // Sizes go in by frame order, and callers look up rects by frame number. Any change of order
    // here would put frames under the wrong names.
    for (const FrameEntry& frame : sheet.frames) sizes.push_back(PackedRect{0, 0, frame.width, frame.height});
    return SheetPacker::pack(sizes);
}

}  // namespace

Generator::Generator(Manifest manifest, GeneratorOptions options)
    : m_manifest(std::move(manifest)), m_options(std::move(options)) {
    // The core is the tool's own folder plus the shared helpers of art/ and
    // the design data the game shares with the art (design/); each family's
    // file (and the table that lists them) counts only for its pictures.
    std::set<std::string> familyFiles = {"ArtFamilies.cpp"};
    for (const ArtFamily& family : artFamilies()) familyFiles.insert(fs::path(family.sourceFile).filename().string());
    // The folder hash does not go into sub-folders, so art/ is hashed separately. A change in any
    // of the three parts gives all pictures, sheets and sounds new hashes.
    m_coreHash = folderHash(CONTENTGEN_SOURCE_DIR) ^ folderHash(std::string(CONTENTGEN_SOURCE_DIR) + "/art", familyFiles) ^
                 folderHash(std::string(CONTENTGEN_SOURCE_DIR) + "/../../design");
    // Including the core means that a change to the shared tool code also remakes the sounds.
    m_audioHash = folderHash(std::string(CONTENTGEN_SOURCE_DIR) + "/audio") ^ m_coreHash;
}

std::string Generator::out(const std::string& name) const { return m_options.outputFolder + "/" + name; }

std::uint64_t Generator::familyHash(const std::string& name) const {
    const ArtFamily& family = familyFor(name);
    // Chains core, family name and the family's source text. Editing one family's file therefore
    // remakes its own pictures and the sheets that hold its frames, and leaves other families'
    // work alone.
    std::uint64_t hash = hashText(readText(family.sourceFile), hashText(family.name, m_coreHash));
    if (family.dataInputs) {
        for (const std::string& input : family.dataInputs(name)) {
            // The input's name is hashed before its text, so swapping one data file for another
            // counts as a change even if the contents are equal.
            hash = hashText(readText(m_options.sourceFolder + "/" + input), hashText(input, hash));
        }
    }
    return hash;
}

void Generator::planPictures() {
    for (const PictureEntry& picture : m_manifest.pictures()) {
        // The size is part of the hash, so a picture is redrawn when only its manifest size
        // changes.
        const std::uint64_t hash = hashText(picture.file + sizeText(picture.width, picture.height), familyHash(picture.file));
        // The job runs later on some worker thread, so it holds its own copy of the entry. It also
        // holds this, so the generator must stay in place until the jobs are done.
        m_jobs.push_back(Job{picture.file, hash, [this, picture](std::string& error) {
            const std::string path = out(picture.file);
            if (!ensureParent(path, error)) return false;
            cairo_surface_t* surface = draw(ArtRequest{picture.file, picture.width, picture.height, m_options.sourceFolder});
            const bool ok = writePicture(surface, path, error);
            cairo_surface_destroy(surface);
            return ok;
        }});
    }
}

void Generator::planSheets() {
    for (const SheetEntry& sheet : m_manifest.sheets()) {
        // A sheet is one job covering both atlas and plist. One changed frame gives the whole
        // sheet a new hash, because a new size can move every other frame in the atlas.
        std::uint64_t hash = hashText(sheet.plist + " " + sheet.atlas, m_coreHash);
        for (const FrameEntry& frame : sheet.frames) {
            // Mixing in the running hash makes frame order count, as the order decides which rect
            // a frame gets.
            hash = hashText(frame.name + sizeText(frame.width, frame.height), hash ^ familyHash(frame.name));
        }
        m_jobs.push_back(Job{sheet.plist, hash, [this, sheet](std::string& error) {
            const PackedSheet packed = packFrames(sheet);
            // A width of 0 is how the packer's result tells that the frames could not be placed.
            if (packed.width == 0) {
                error = sheet.plist + ": a frame is too wide for any atlas";
                return false;
            }
            cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packed.width, packed.height);
            cairo_t* cr = cairo_create(atlas);
            for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
                const FrameEntry& frame = sheet.frames[i];
                cairo_surface_t* picture = draw(ArtRequest{frame.name, frame.width, frame.height, m_options.sourceFolder});
                // The offset puts the picture's top left corner at its packed place. The cairo
                // context keeps its own reference to the source, so the picture can be released
                // right after painting.
                cairo_set_source_surface(cr, picture, packed.rects[i].x, packed.rects[i].y);
                cairo_paint(cr);
                cairo_surface_destroy(picture);
            }
            cairo_destroy(cr);
            const std::string atlasPath = out(sheet.atlas);
            bool ok = ensureParent(atlasPath, error) && writePicture(atlas, atlasPath, error);
            cairo_surface_destroy(atlas);
            // The plist is written only once its atlas is in place, so a failed atlas write does
            // not put out a new plist for it.
            if (ok) ok = writeSheetPlist(out(sheet.plist), sheet, packed, error);
            return ok;
        }});
    }
}

void Generator::planAudio() {
    for (const AudioEntry& audio : m_manifest.audio()) {
        // Loudness is an input too: a new level in the manifest remakes the sound although its
        // recipe is unchanged.
        const std::uint64_t hash = hashText(audio.file + std::to_string(audio.loudnessDb), m_audioHash);
        m_jobs.push_back(Job{audio.file, hash, [this, audio](std::string& error) {
            // The file name selects the recipe; an empty result means that none goes by that name.
            std::optional<Track> track = audio.music ? synthesizeMusic(audio.file) : synthesizeEffect(audio.file);
            if (!track) {
                error = audio.file + ": no sound recipe has this name (add one to tools/contentgen/audio/)";
                return false;
            }
            std::vector<unsigned char> mp3 = masteredMp3(*track, audio.loudnessDb, audio.music ? 160 : 96, error);
            // An empty result signals failure, with the reason in error; the file name is put in
            // front so that the report says which sound it was.
            if (mp3.empty()) {
                error = audio.file + ": " + error;
                return false;
            }
            const std::string path = out(audio.file);
            if (!ensureParent(path, error)) return false;
            std::ofstream file(path, std::ios::binary);
            file.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
            if (!file) error = path + ": cannot write";
            return static_cast<bool>(file);
        }});
    }
}

void Generator::planData() {
    for (const std::string& name : m_manifest.data()) {
        const std::string source = m_options.sourceFolder + "/" + name;
        // Data files are copied as they are, so neither the core hash nor the generator version
        // plays a part. A missing source hashes as empty text, and the hash changes once a file
        // with content turns up.
        const std::uint64_t hash = hashText(readText(source), hashText(name));
        m_jobs.push_back(Job{name, hash, [this, name, source](std::string& error) {
            if (!fs::is_regular_file(source)) {
                // Data files are written by hand alongside the code; until one
                // exists the build goes on and the content tests name it.
                std::cerr << "contentgen: warning: " << source << ": data file missing from content/\n";
                return true;
            }
            const std::string path = out(name);
            std::error_code code;
            if (!ensureParent(path, error)) return false;
            // Overwriting has to be asked for, since copy_file otherwise reports an error when an
            // older copy exists.
            fs::copy_file(source, path, fs::copy_options::overwrite_existing, code);
            if (code) error = path + ": " + code.message();
            return !code;
        }});
    }
}

// Runs the planned jobs on several threads and returns whether all succeeded. The job list must be
// complete before this starts, because the workers read it without a lock. One failure does not
// stop the rest, so a single run reports every broken job.
bool Generator::runJobs() {
    StampStore stamps(m_options.outputFolder + "/.stamps");
    std::atomic<std::size_t> nextJob{0};
    std::atomic<bool> allOk{true};
    std::mutex report;
    auto worker = [&] {
        // The atomic counter gives each index to one worker only. With 3 jobs the indexes 0, 1 and
        // 2 are handed out, and a worker that draws 3 or more stops.
        for (std::size_t i = nextJob++; i < m_jobs.size(); i = nextJob++) {
            const Job& job = m_jobs[i];
            if (stamps.upToDate(job.group, job.inputsHash)) {
                // This mutex guards the counters, the list of changed groups and the error output,
                // which all workers share.
                std::lock_guard lock(report);
                ++m_skipped;
                continue;
            }
            std::string error;
            bool ok = false;
            // An exception that left a thread's function would end the whole program, so it is
            // turned into an ordinary job failure here.
            try {
                ok = job.make(error);
            } catch (const std::exception& failure) {
                error = "cannot make " + job.group + ": " + failure.what();
            }
            // Taken only after the job is made, so the slow drawing and synthesis run in parallel
            // and just the bookkeeping waits.
            std::lock_guard lock(report);
            // A failed job gets no stamp and is not listed as changed.
            if (!ok) {
                std::cerr << "contentgen: " << error << "\n";
                allOk = false;
                continue;
            }
            stamps.record(job.group, job.inputsHash);
            m_changedGroups.push_back(job.group);
            ++m_produced;
        }
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works as well: a setting of 4 starts 3 threads, and
    // 1 or less starts none.
    for (int i = 1; i < std::max(1, m_options.threads); ++i) threads.emplace_back(worker);
    worker();
    // All workers must have ended before the results are read, and before the local variables they
    // use by reference go away.
    for (std::thread& thread : threads) thread.join();
    return allOk;
}

// Plans everything, runs it and then draws the previews. The plan methods add to m_jobs and
// nothing empties it, so a second call on the same object would queue each job twice.
bool Generator::run() {
    // Gone while the folder is being made, so a run that fails half way
    // leaves no folder that passes for built content.
    std::error_code ignored;
    fs::remove(out(kBuiltManifest), ignored);
    planPictures();
    planSheets();
    planAudio();
    planData();
    // The short circuit keeps the built manifest from being written when any job failed.
    const bool generated = runJobs() && writeBuiltManifest();
    // Previews are drawn even after a failed run, and no preview folder counts as success.
    const bool previewed = m_options.previewFolder.empty() || writePreviews();
    return generated && previewed;
}

bool Generator::writeBuiltManifest() const {
    const std::string path = out(kBuiltManifest);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << kBuiltManifestHeader << "\n";
    for (const PictureEntry& picture : m_manifest.pictures()) {
        file << "picture " << picture.file << " " << sizeText(picture.width, picture.height) << "\n";
    }
    // Closing flushes the buffer, so a write that fails only at this point still shows in the
    // check below.
    file.close();
    if (!file) std::cerr << "contentgen: cannot write " << path << "\n";
    return static_cast<bool>(file);
}

bool Generator::writePreviews() const {
    // Both kinds are written even when the first fails.
    const bool pictures = writePicturePreviews();
    const bool sheets = writeSheetPreviews();
    return pictures && sheets;
}

bool Generator::writePicturePreviews() const {
    const std::set<std::string> changed(m_changedGroups.begin(), m_changedGroups.end());
    std::map<std::string, std::vector<const PictureEntry*>> byFolder;
    for (const PictureEntry& picture : m_manifest.pictures()) {
        // Pictures are grouped by the part before the first slash: "ui/back_01.png" goes to the
        // page "ui" and is labelled "back_01.png". The label is cut just after that slash, so
        // names need a folder part.
        byFolder[picture.file.substr(0, picture.file.find('/'))].push_back(&picture);
    }
    bool ok = true;
    for (const auto& [folder, pictures] : byFolder) {
        const std::string path = m_options.previewFolder + "/" + folder + ".png";
        // A page is redrawn whole when it is absent or when one of its pictures was made in this
        // run.
        const bool stale = !fs::exists(path) || std::any_of(pictures.begin(), pictures.end(), [&](const PictureEntry* p) {
            return changed.count(p->file) > 0;
        });
        if (!stale) continue;
        ContactSheet page(folder + "/");
        for (const PictureEntry* picture : pictures) {
            // The page takes over the surface that is read back, so nothing is released here.
            page.add(picture->file.substr(folder.size() + 1), readPicture(out(picture->file)));
        }
        std::string error;
        // A page that fails is reported and the next folder still gets its turn.
        if (!ensureParent(path, error) || !page.write(path, error)) {
            std::cerr << "contentgen: preview " << error << "\n";
            ok = false;
        }
    }
    return ok;
}

bool Generator::writeSheetPreviews() const {
    const std::set<std::string> changed(m_changedGroups.begin(), m_changedGroups.end());
    bool ok = true;
    for (const SheetEntry& sheet : m_manifest.sheets()) {
        const std::string name = fs::path(sheet.plist).stem().string();
        const std::string path = m_options.previewFolder + "/frames_" + name + ".png";
        // The plist name is the sheet's job name, which makes it the key to look for among the
        // changed groups.
        if (fs::exists(path) && !changed.count(sheet.plist)) continue;
        cairo_surface_t* atlas = readPicture(out(sheet.atlas));
        // Packs the same sizes again instead of reading the plist, which relies on the packer
        // giving the same places for the same input.
        const PackedSheet packed = packFrames(sheet);
        ContactSheet page(sheet.atlas);
        for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
            cairo_surface_t* frame = nullptr;
            // Without an atlas each frame is added as null, so the page still appears and marks
            // its frames as missing.
            if (atlas) {
                const PackedRect& r = packed.rects[i];
                frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.w, r.h);
                cairo_t* cr = cairo_create(frame);
                // Shifts the atlas so that the frame's corner lands on the origin: for a rect at
                // (64, 32) it is drawn at (-64, -32), and the small surface cuts off everything
                // outside the frame.
                cairo_set_source_surface(cr, atlas, -r.x, -r.y);
                cairo_paint(cr);
                cairo_destroy(cr);
            }
            page.add(sheet.frames[i].name, frame);
        }
        if (atlas) cairo_surface_destroy(atlas);
        std::string error;
        if (!ensureParent(path, error) || !page.write(path, error)) {
            std::cerr << "contentgen: preview " << error << "\n";
            ok = false;
        }
    }
    return ok;
}

}  // namespace contentgen
