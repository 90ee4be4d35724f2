#!/usr/bin/env python3
"""Builds Marrowick's Windows Installer package with wixl (msitools):

    make-msi.py --arch x64 --version 0.01 --stage FOLDER --icon program.ico \
        --about-form forms/AboutForm.cpp --output marrowick-0.01-x64.msi

FOLDER holds the files to install, as the CMake install rules put them
(cmake --install BUILD --prefix FOLDER); each becomes a component of its own in
the installation folder. The publisher and the address of the entry in the
list of installed programs are the About box's.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import uuid
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import quoteattr

WIX = "{http://schemas.microsoft.com/wix/2006/wi}"
# The Upgrade table's attributes.
MIGRATE_FEATURES = 0x001
VERSION_MAX_INCLUSIVE = 0x200
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "marrowick.wxs")


def about_box_texts(form_path):
    """The publisher and the address that the About box shows."""
    with open(form_path, encoding="utf-8") as form:
        text = form.read()

    def caption(name):
        match = re.search(r'\.name\s*=\s*"%s"[^}]*?\.caption\s*=\s*u"([^"]*)"' % name, text)
        if not match:
            sys.exit("make-msi: no caption of %s in %s" % (name, form_path))
        return match.group(1)

    copyright_line = caption("lblCopyright")
    match = re.fullmatch(r"\(C\) \d{4} (.+)", copyright_line)
    if not match:
        sys.exit("make-msi: %s names no publisher: %r" % (form_path, copyright_line))
    return match.group(1), caption("lblURL")


def element_id(kind, relative_path):
    return kind + "_" + re.sub(r"[^A-Za-z0-9_.]", "_", relative_path)


def files_fragment(stage, arch, work):
    """A WiX fragment with one component for each file under stage, in
    folders as under stage, and the component group InstalledFiles."""
    components = []
    win64 = "yes" if arch == "x64" else "no"

    def folder_xml(folder, relative, indent):
        lines = []
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            relative_path = os.path.join(relative, name) if relative else name
            if os.path.isdir(path):
                lines.append('%s<Directory Id="%s" Name=%s>' % (indent, element_id("dir", relative_path),
                                                                quoteattr(name)))
                lines += folder_xml(path, relative_path, indent + "  ")
                lines.append("%s</Directory>" % indent)
            else:
                component = element_id("cmp", relative_path)
                components.append(component)
                lines.append('%s<Component Id="%s" Guid="*" Win64="%s">' % (indent, component, win64))
                lines.append('%s  <File Id="%s" Name=%s KeyPath="yes" Source=%s/>'
                             % (indent, element_id("fil", relative_path), quoteattr(name),
                                quoteattr(os.path.relpath(path, work))))
                lines.append("%s</Component>" % indent)
        return lines

    body = folder_xml(stage, "", "      ")
    if not components:
        sys.exit("make-msi: %s holds no file to install" % stage)
    return "\n".join([
        '<?xml version="1.0" encoding="utf-8"?>',
        '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
        "  <Fragment>",
        '    <DirectoryRef Id="INSTALLDIR">',
        *body,
        "    </DirectoryRef>",
        '    <ComponentGroup Id="InstalledFiles">',
        *('      <ComponentRef Id="%s"/>' % component for component in components),
        "    </ComponentGroup>",
        "  </Fragment>",
        "</Wix>",
        "",
    ])


def sql_text(text):
    # The installer's SQL has no way to write a quote inside a text.
    if "'" in text:
        sys.exit("make-msi: a text of the package holds a quote: %r" % text)
    return "'%s'" % text


def texts_to_write_again(preprocessed):
    """wixl leaves the database in the neutral code page (0), in which every
    text outside ASCII comes out empty. These are the queries that write the
    source's Japanese texts again once the database is in code page 932; a
    text outside ASCII anywhere else would be lost, and stops the build."""
    queries = []
    root = ElementTree.fromstring(preprocessed.encode("utf-8"))
    for element in root.iter():
        tag = element.tag.removeprefix(WIX)
        for attribute, text in element.attrib.items():
            if text.isascii():
                continue
            if tag == "Shortcut" and attribute == "Name":
                queries.append("UPDATE `Shortcut` SET `Name` = %s WHERE `Shortcut` = %s"
                               % (sql_text(text), sql_text(element.get("Id"))))
            elif tag == "RegistryValue" and attribute == "Value" and element.get("Id"):
                queries.append("UPDATE `Registry` SET `Value` = %s WHERE `Registry` = %s"
                               % (sql_text(text), sql_text(element.get("Id"))))
            elif tag == "MajorUpgrade" and attribute == "DowngradeErrorMessage":
                queries.append("UPDATE `LaunchCondition` SET `Description` = %s WHERE `Condition` = "
                               "'NOT WIX_DOWNGRADE_DETECTED'" % sql_text(text))
            else:
                sys.exit("make-msi: wixl would lose the text of %s's %s (give a RegistryValue an Id): %r"
                         % (tag, attribute, text))
    return queries


def run(*command, **options):
    result = subprocess.run(command, stdout=subprocess.PIPE, text=True, **options)
    if result.returncode != 0:
        sys.exit("make-msi: %s failed with status %d" % (command[0], result.returncode))
    return result.stdout


def main():
    parser = argparse.ArgumentParser(description="Builds Marrowick's Windows Installer package.")
    parser.add_argument("--arch", choices=["x64", "x86"], required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--stage", required=True, help="the folder of the files to install")
    parser.add_argument("--icon", required=True, help="the program's icon (.ico)")
    parser.add_argument("--about-form", required=True, help="the source of the About box's form")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    publisher, about_url = about_box_texts(args.about_form)
    output = os.path.abspath(args.output)
    with tempfile.TemporaryDirectory() as work:
        # wixl finds files by paths relative to where it runs, never absolute ones.
        defines = ["Arch=" + args.arch, "Version=" + args.version, "Publisher=" + publisher,
                   "AboutUrl=" + about_url, "Icon=" + os.path.relpath(args.icon, work)]
        define_options = [option for define in defines for option in ("-D", define)]
        files = os.path.join(work, "files.wxs")
        with open(files, "w", encoding="utf-8") as out:
            out.write(files_fragment(args.stage, args.arch, work))
        preprocessed = run("wixl", "-E", *define_options, SOURCE)

        if os.path.exists(output):
            os.remove(output)
        run("wixl", "-a", args.arch, *define_options, "-o", output, SOURCE, files, cwd=work)

        # The database's code page, as an exported table holds it.
        codepage = os.path.join(work, "_ForceCodepage.idt")
        with open(codepage, "w", encoding="ascii") as out:
            out.write("\n\n932\t_ForceCodepage\n")
        run("msibuild", output, "-i", codepage)
        for query in texts_to_write_again(preprocessed):
            run("msibuild", output, "-q", query)

        # MajorUpgrade finds the older versions only: the package replaces a
        # Marrowick of its own version too (another build, or the other word
        # size). The attributes are part of the row's key, so the row is made
        # again with the maximum included.
        product = ElementTree.fromstring(preprocessed.encode("utf-8")).find(WIX + "Product")
        upgrade_code = "{%s}" % product.get("UpgradeCode").upper()
        run("msibuild", output, "-q", "DELETE FROM `Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'")
        run("msibuild", output, "-q",
            "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, `ActionProperty`) "
            "VALUES (%s, %s, %d, 'WIX_UPGRADE_DETECTED')"
            % (sql_text(upgrade_code), sql_text(args.version), MIGRATE_FEATURES | VERSION_MAX_INCLUSIVE))
    # The summary: the package's languages as the product's, and a package
    # code of its own for this file.
    template = "%s;1041" % ("x64" if args.arch == "x64" else "Intel")
    run("msibuild", output, "-s", "Marrowick " + args.version, publisher, template,
        "{%s}" % str(uuid.uuid4()).upper())
    print(output)


if __name__ == "__main__":
    main()
