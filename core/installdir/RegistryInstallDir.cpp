// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegistryInstallDir.h"

#include <QCoreApplication>

std::optional<QString> InstallDirFromRegistry(const Registry& registry, QString* note)
{
    const RegistryValue value =
        registry.ReadValue(QStringLiteral("\\Software\\Koei\\San10\\Install"), QStringLiteral("InstallInfo"));
    // NoKey and NotText both give nothing, and only NotText sets the note. NoValue gives an empty
    // string, meaning the key exists but names no directory. Text goes on below.
    switch (value.kind) {
    case RegistryValue::Kind::NoKey:
        return std::nullopt;
    case RegistryValue::Kind::NotText:
        if (note)
            *note = QCoreApplication::translate("RegistryInstallDir", "三国志X的注册表安装路径无法读取，请手动选择安装目录。");
        return std::nullopt;
    case RegistryValue::Kind::NoValue:
        return QString();
    case RegistryValue::Kind::Text:
        break;
    }
    // An empty text stays empty rather than being converted. Other text is turned into a local
    // path by the registry's own LocalPath.
    return value.text.isEmpty() ? QString() : registry.LocalPath(value.text);
}
