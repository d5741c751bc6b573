#pragma once

#include <jni.h>

#include <string>

// The game's texts are UTF-8; Java's strings are UTF-16. The JNI's own
// "UTF" calls use a modified UTF-8 that differs for characters outside the
// basic plane and for NUL, so the conversion is done here. Bytes that are
// not UTF-8 become U+FFFD.
namespace JavaText {

std::u16string fromUtf8(const std::string& utf8);
std::string toUtf8(const std::u16string& utf16);

// A new local reference, null (with an exception pending) when the machine
// is out of memory.
jstring toJava(JNIEnv* env, const std::string& utf8);
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace JavaText
