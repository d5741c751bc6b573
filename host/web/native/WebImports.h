#pragma once

#include <cstdint>

// What the page (host/web/page/lastwall.js) gives the program: the
// browser's files, pictures, text, XML parser, storage, drawing and sound.
// Strings go over as UTF-8 bytes with their length; data coming back is
// asked for in two calls, its size first, so that the program allocates it.
#define LASTWALL_IMPORT(name) __attribute__((import_module("lastwall"), import_name(#name)))

extern "C" {
// Files of the fetched content ("/content/<name>"): the size, -1 when missing.
LASTWALL_IMPORT(file_size) int32_t lw_file_size(const char* path, int32_t pathLength);
LASTWALL_IMPORT(file_read) int32_t lw_file_read(const char* path, int32_t pathLength, void* target);

// Pictures the browser decoded ahead: width and height into size[2], then the RGBA pixels.
// 0 when the file is missing or could not be decoded.
LASTWALL_IMPORT(picture_size) int32_t lw_picture_size(const char* path, int32_t pathLength, int32_t* size);
LASTWALL_IMPORT(picture_pixels) int32_t lw_picture_pixels(const char* path, int32_t pathLength, void* target);

// Canvas text: a font id (0 when none) and metrics[3] = line skip, height, ascent.
LASTWALL_IMPORT(font_open) int32_t lw_font_open(const char* name, int32_t nameLength, int32_t pixelSize, int32_t* metrics);
LASTWALL_IMPORT(text_width) int32_t lw_text_width(int32_t font, const char* text, int32_t length);
LASTWALL_IMPORT(text_fitting) int32_t lw_text_fitting(int32_t font, const char* text, int32_t length, int32_t maxWidth);
// width x the font's height RGBA pixels, white with coverage as alpha.
LASTWALL_IMPORT(text_draw) void lw_text_draw(int32_t font, const char* text, int32_t length, int32_t width, void* target);

// The browser's XML parser: the length of its event buffer, then the buffer.
LASTWALL_IMPORT(xml_parse) int32_t lw_xml_parse(const char* data, int32_t length);
LASTWALL_IMPORT(xml_take) void lw_xml_take(void* target);

// The settings in IndexedDB: {"problem": text, "values": {key: {type, number, text}}}, then
// one transaction per commit of {key: value}; 0 when the browser refuses the store.
LASTWALL_IMPORT(store_open) int32_t lw_store_open();
LASTWALL_IMPORT(store_take) void lw_store_take(void* target);
LASTWALL_IMPORT(store_commit) int32_t lw_store_commit(const char* json, int32_t length);

// Minutes east of UTC of the browser's time zone at that time.
LASTWALL_IMPORT(zone_offset_minutes) int32_t lw_zone_offset_minutes(double secondsSinceEpoch);

// WebGL: texture ids are the program's; 0 draws flat colour.
LASTWALL_IMPORT(gl_begin) void lw_gl_begin();
LASTWALL_IMPORT(gl_upload) void lw_gl_upload(int32_t id, int32_t width, int32_t height, const void* pixels);
LASTWALL_IMPORT(gl_forget) void lw_gl_forget(int32_t id);
LASTWALL_IMPORT(gl_draw) void lw_gl_draw(int32_t id, int32_t additive, const void* vertices, int32_t quadCount);
LASTWALL_IMPORT(gl_scissor) void lw_gl_scissor(int32_t on, float x, float y, float width, float height);

// WebAudio.
LASTWALL_IMPORT(music_preload) void lw_music_preload(const char* path, int32_t length);
LASTWALL_IMPORT(music_play) void lw_music_play(const char* path, int32_t length, int32_t loop);
LASTWALL_IMPORT(music_stop) void lw_music_stop();
LASTWALL_IMPORT(music_pause) void lw_music_pause();
LASTWALL_IMPORT(music_resume) void lw_music_resume();
LASTWALL_IMPORT(music_playing) int32_t lw_music_playing();
LASTWALL_IMPORT(effect_preload) void lw_effect_preload(const char* path, int32_t length);
LASTWALL_IMPORT(effect_voices) void lw_effect_voices(const char* path, int32_t length, int32_t voices);
// `speed`: 1 plays the effect as made, 1.05 five per cent faster and higher.
LASTWALL_IMPORT(effect_play) uint32_t lw_effect_play(const char* path, int32_t length, int32_t loop, double speed);
LASTWALL_IMPORT(effect_stop) void lw_effect_stop(uint32_t id);
LASTWALL_IMPORT(effects_pause) void lw_effects_pause();
LASTWALL_IMPORT(effects_resume) void lw_effects_resume();
LASTWALL_IMPORT(effects_stop) void lw_effects_stop();

// A toast line over the game.
LASTWALL_IMPORT(toast) void lw_toast(const char* text, int32_t length);
}

#undef LASTWALL_IMPORT
